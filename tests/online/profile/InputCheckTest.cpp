/*
 * Checks the word filter for typed text: its list of removed words, the rules by which Filter cuts
 * them, and the component that remembers an input field's first text. The first two tests need
 * only the static list and function, while the last builds a game object with a field and a filter
 * on it.
 */
#include "online/profile/InputCheck.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/IntegerInputField.h"

namespace {

class InputCheckTest : public ::testing::Test {
 protected:
  static std::string Filter(const std::string& typed) { return InputCheck::Filter(typed); }

  engine::Engine engine;
};

// Fixed positions pin the order of the list, which matters because the order decides what Filter
// leaves behind. The set comparison fails as soon as one entry appears twice.
TEST_F(InputCheckTest, ListHasItsCategoriesInOrderWithoutRepeats) {
  EXPECT_EQ(InputCheck::delWord[0], "\n");
  EXPECT_EQ(InputCheck::delWord[1], "\t");
  EXPECT_EQ(InputCheck::delWord[2], " ");
  EXPECT_EQ(InputCheck::delWord[124], "死す");
  EXPECT_EQ(InputCheck::delWord[141], "犯し");
  std::set<std::string_view> distinct(InputCheck::delWord.begin(), InputCheck::delWord.end());
  EXPECT_EQ(distinct.size(), InputCheck::delWord.size());
  EXPECT_EQ(distinct.count("\u3000"), 0u);
}

TEST_F(InputCheckTest, FiltersByTheListsRules) {
  struct Case {
    const char* typed;
    const char* kept;
    const char* why;
  };
  // The entries are matched by exact case and removed one after another in list order. In "ちん大麻こ"
  // the middle word goes, and the rest joins into a word whose turn has already passed, so it
  // stays. Moving an entry within the list can therefore change a result.
  for (const Case& c : {
           Case{"東京 第一\n高校\t", "東京第一高校", "spaces, tabs and line breaks go"},
           Case{"東京\u3000第一", "東京\u3000第一", "an ideographic space stays"},
           Case{"東京うんこ高校", "東京高校", "a word inside a name is cut, the rest stays"},
           Case{"SEXsex", "sex", "the lower case of a capital entry stays"},
           Case{"f*ckfuck", "", "the asterisk is a literal character"},
           Case{"ちん大麻こ", "ちんこ", "a join that forms an earlier entry stays"},
           Case{"殺す殺す殺す", "", "every occurrence goes"},
       }) {
    EXPECT_EQ(Filter(c.typed), c.kept) << c.why;
  }
}

TEST_F(InputCheckTest, FirstEnableKeepsTheFieldsText) {
  auto* object = engine::GameObject::Create("Other");
  // The object is inactive while it is assembled, so the filter's first enable comes only after
  // its field is assigned and filled.
  object->SetActive(false);
  auto* other = object->AddComponent<engine::IntegerInputField>();
  other->SetText("1901");
  auto* filter = object->AddComponent<InputCheck>();
  filter->text.Reset(other);
  object->SetActive(true);
  other->SetText("1902");
  object->SetActive(false);
  object->SetActive(true);
  // The second enable happens with "1902" in the field, yet the text kept from the first one must
  // survive.
  EXPECT_EQ(filter->defaultText, "1901");
}

}  // namespace
