/*
 * Checks that text is divided into the units a reader would count as characters, by walking the
 * elements and comparing them with TextElementCount. Well-formed sequences must be grouped, and
 * broken bytes must survive the walk.
 */
#include "engine/text/TextElements.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Regional indicators are taken in pairs, so four of them make two flags, while zero-width joiners
// bind three people into a single element.
TEST(TextElementsTest, ElementsAreTheCharactersAReaderSees) {
  struct Case {
    std::string text;
    std::vector<std::string> elements;
  };
  const Case cases[] = {
      {"", {}},
      {"abc", {"a", "b", "c"}},
      {"やまだ", {"や", "ま", "だ"}},
      {"か\u3099き", {"か\u3099", "き"}},  // combining voiced mark stays with its base
      {"e\u0301x", {"e\u0301", "x"}},
      {"\U0001F600!", {"\U0001F600", "!"}},
      {"\U0001F44D\U0001F3FD", {"\U0001F44D\U0001F3FD"}},  // skin tone modifier
      {"\U0001F1EF\U0001F1F5\U0001F1FA\U0001F1F8", {"\U0001F1EF\U0001F1F5", "\U0001F1FA\U0001F1F8"}},
      {"\U0001F468\u200D\U0001F469\u200D\U0001F467", {"\U0001F468\u200D\U0001F469\u200D\U0001F467"}},
      {"a\r\nb", {"a", "\r\n", "b"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> got;
    // Elements are views, so they are copied into strings before the comparison.
    for (std::string_view element : TextElements(c.text)) got.emplace_back(element);
    EXPECT_EQ(got, c.elements) << c.text;
    EXPECT_EQ(TextElementCount(c.text), static_cast<int>(c.elements.size()));
  }
}

TEST(TextElementsTest, MalformedBytesStayInTheirOwnElements) {
  // The literal is split because a hex escape takes as many hex digits as follow, and b would be
  // read as part of it.
  std::string text = "a\xFF\xFE" "b";
  std::string joined;
  for (std::string_view element : TextElements(text)) joined += element;
  EXPECT_EQ(joined, text);
  // One each for a, the two stray bytes and b.
  EXPECT_EQ(TextElementCount(text), 4);
}

}  // namespace
}  // namespace engine
