/*
 * Checks a name field from the tap that opens the on-screen keyboard to the text that is finally
 * kept. Some tests call the length and character rules directly; others type into the simulated
 * keyboard and compare the recorded events in order. Typed text shows up in the field after a
 * frame has been stepped. On confirm it is cut to the limit, stripped of unusable characters,
 * blanks and forbidden words, and reported as done and then complete. The keyboard and the disable
 * flag are shared by all fields through statics, so the fixture resets them before and after each
 * test.
 */
#include "framework/input/InputFieldCustom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/input/TouchFixture.h"
#include "engine/sprite/TextMesh.h"
#include "engine/text/Utf16.h"
#include "framework/input/CutomCharacterList.h"

namespace {
using engine::TouchScreenKeyboard;
using touch_testing::TouchFixture;

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// A name field at the origin (a 200 x 100 tap box) with a label, on the shipped character set.
class InputFieldCustomTest : public TouchFixture {
 protected:
  InputFieldCustomTest() {
    InputFieldCustom::ResetStatics();
    characters = engine::GameObject::Create("CutomCharacterList")->AddComponent<CutomCharacterList>();
    characters->SetCustomFont(CutomCharacterList::DefaultCustomFont());
    field = MakeField("NameField", {0, 0, 0});
  }
  ~InputFieldCustomTest() override { InputFieldCustom::ResetStatics(); }

  InputFieldCustom* MakeField(const char* name, engine::Vector3 position) {
    // Built inactive, as a template builder does, so the scene data is set before Awake.
    engine::GameObject* o = engine::GameObject::Create(name);
    o->SetActive(false);
    o->transform().SetPosition(position);
    engine::TextMesh* label = engine::GameObject::Create("Label", o)->AddComponent<engine::TextMesh>();
    InputFieldCustom* f = o->AddComponent<InputFieldCustom>();
    f->touchArea = {200, 100, 10};
    f->inputText.Reset(label);
    o->SetActive(true);
    return f;
  }

  void RecordEvents(InputFieldCustom* f) {
    // Each event is stored as its name plus the text it carried, so one vector comparison checks
    // order, count and content together.
    f->OnInputStart = [this] { events.push_back("start"); };
    f->OnInputOpenCancel = [this] { events.push_back("openCancel"); };
    f->OnInputCancel = [this](const std::string& t) { events.push_back("cancel:" + t); };
    f->OnInputDone = [this](const std::string& t) { events.push_back("done:" + t); };
    f->OnInputComplete = [this](const std::string& t) { events.push_back("complete:" + t); };
    f->OnChangeText = [this](const std::string& t) { events.push_back("change:" + t); };
  }

  void Tap(float x, float y) {
    // A frame is stepped between touch and lift so that the field sees them as two separate
    // states.
    Down(x, y);
    Step();
    Up(x, y);
    Step();
  }

  // Runs the confirm rules without a keyboard. A limit of 0 means no cut, and autoDelete chooses
  // between dropping unusable characters and marking them.
  std::string Confirm(const std::string& typed, int limit = 0, bool autoDelete = true) {
    field->characterLimit = limit;
    field->isCanNotUseCharacterAutoDelete = autoDelete;
    return field->CleanConfirmedText(typed);
  }

  CutomCharacterList* characters = nullptr;
  InputFieldCustom* field = nullptr;
  std::vector<std::string> events;
};

TEST_F(InputFieldCustomTest, HalfWidthKatakanaCountsHalfInTheLengthRule) {
  field->characterLimit = 8;
  const std::string half = "ｱ";
  const std::string full = "あ";
  struct Case {
    std::string text;
    std::string expected;
  };
  // Half-width katakana weigh 0.5 and the others 1. Sixteen halves make exactly 8 and pass; eight
  // full ones plus a half make 8.5, so the last character goes, whichever width it has.
  const Case cases[] = {
      {Repeat(half, 16), Repeat(half, 16)},
      {Repeat(full, 9), Repeat(full, 8)},
      {Repeat(full, 8) + half, Repeat(full, 8)},
      {half + Repeat(full, 8), half + Repeat(full, 7)},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(field->CheckCharacterLimit(c.text), c.expected) << c.text;
  // The result is not needed: the call leaves its count behind, here 0.5 + 3 = 3.5.
  field->CheckCharacterLimit(half + Repeat(full, 3));
  EXPECT_FLOAT_EQ(field->GetCharacterNum(), 3.5f);
}

TEST_F(InputFieldCustomTest, HalfWidthCharactersOutsideTheRuleCountOne) {
  field->characterLimit = 2;
  EXPECT_EQ(field->CheckCharacterLimit("｡｡｡"), "｡｡") << "half-width punctuation counts 1";
  // The half weight depends on the character set too: with only abc allowed, each ｱ weighs 1 and
  // two of them fill the limit.
  characters->SetCustomFont("abc");
  EXPECT_EQ(field->CheckCharacterLimit("ｱｱｱ"), "ｱｱ") << "a half-width katakana the font lacks counts 1";
}

TEST_F(InputFieldCustomTest, LengthCutKeepsSurrogatePairsAndTextElementsWhole) {
  field->characterLimit = 2;
  // The emoji takes two UTF-16 units and only one place is left after あ, so it is dropped whole
  // instead of leaving half a pair.
  EXPECT_EQ(field->CheckCharacterLimit("あ😀"), "あ");
  field->characterLimit = 3;
  // e and its combining accent do not fit in the one place left, and keeping the bare e would
  // change the character.
  EXPECT_EQ(field->CheckCharacterLimit("あいe\u0301"), "あい");
  field->characterLimit = 2;
  EXPECT_EQ(field->CheckCharacterLimit("ｶﾞｶﾞ"), "ｶﾞｶﾞ") << "a voiced half-width kana weighs 1";
  EXPECT_EQ(field->CheckCharacterLimit("ｶﾞｶﾞｶﾞ"), "ｶﾞｶﾞ");
}

TEST_F(InputFieldCustomTest, TextSetterCutsWithoutFiltering) {
  field->characterLimit = 3;
  // A forbidden word set from code stays, and only the length is cut. The same word typed and
  // confirmed would be removed.
  field->Text("SEX!!");
  EXPECT_EQ(field->Text(), "SEX");
  EXPECT_EQ(field->Label()->text(), "SEX");
}

TEST_F(InputFieldCustomTest, CharactersTheFontCannotShowAreMarkedOrDropped) {
  EXPECT_EQ(Confirm("たろ😀う"), "たろう");
  EXPECT_TRUE(field->IsCanNotUseCharcterIncude());
  // With deletion off, 斷 takes the place of the unusable character. It is not in the shipped set
  // itself, so it cannot be mistaken for typed text. The flag is raised in both modes.
  EXPECT_EQ(Confirm("たろ😀う", 0, false), "たろ斷う");
  EXPECT_TRUE(field->IsCanNotUseCharcterIncude());
  EXPECT_EQ(Confirm("ｶﾞｯﾂ"), "ｶﾞｯﾂ") << "half-width kana with its voiced mark is allowed";
  EXPECT_EQ(Confirm("区", 0, false), "区");
  EXPECT_EQ(Confirm("區", 0, false), "斷") << "the team-string separator is never part of a name";
}

TEST_F(InputFieldCustomTest, ForbiddenWordsAndBlanksAreRemoved) {
  struct Case {
    std::string typed;
    std::string expected;
  };
  // Words match by exact case. ASCII space, tab and newline go, but the full-width space stays.
  // Removal is a single pass: taking SEX out of SSEXEX joins the rest into SEX, which is not
  // searched again.
  const Case cases[] = {
      {"SEXY", "Y"},
      {"sexy", "sexy"},
      {"た ろ\tう\n", "たろう"},
      {"たろ\u3000う", "たろ\u3000う"},
      {"SSEXEX", "SEX"},
      {"死ねばか馬鹿", "ばか"},
  };
  for (const Case& c : cases) EXPECT_EQ(Confirm(c.typed), c.expected) << c.typed;
  // Filtering can leave nothing, and an empty string counts as blank.
  std::string onlyWords = Confirm("SEX うんこ");
  EXPECT_EQ(onlyWords, "");
  EXPECT_TRUE(InputFieldCustom::CheckBlankOnly(onlyWords));
}

TEST_F(InputFieldCustomTest, LimitCutComesBeforeTheWordFilter) {
  // The cut gives SEXY and the filter then leaves Y. Filtering first would have left YZ.
  EXPECT_EQ(Confirm("SEXYZ", 4), "Y");
}

TEST_F(InputFieldCustomTest, BlankAndUnusableCharacterChecks) {
  EXPECT_TRUE(InputFieldCustom::CheckBlankOnly(""));
  EXPECT_TRUE(InputFieldCustom::CheckBlankOnly(" \u3000 "));
  EXPECT_FALSE(InputFieldCustom::CheckBlankOnly(" a"));
  EXPECT_TRUE(InputFieldCustom::CheckCanNotUseCharacter("a😀"));
  EXPECT_FALSE(InputFieldCustom::CheckCanNotUseCharacter("あア亜ｱＡ"));
  // The tab is dropped together with the emoji because the shipped set contains neither.
  EXPECT_EQ(InputFieldCustom::DeleteanNotUseCharacter("a😀b\tc"), "abc");
}

TEST_F(InputFieldCustomTest, TapOpensTheKeyboardAndConfirmRaisesDoneThenComplete) {
  RecordEvents(field);
  field->Text("はなこ");
  Tap(50, 20);
  ASSERT_TRUE(field->IsOpen());
  std::shared_ptr<TouchScreenKeyboard> kb = TouchScreenKeyboard::Visible();
  ASSERT_TRUE(kb);
  EXPECT_EQ(kb->request().text, "はなこ");
  EXPECT_EQ(kb->request().placeholder, "名前を入力してください");
  EXPECT_FALSE(kb->request().autocorrection);
  EXPECT_FALSE(kb->request().multiline);
  EXPECT_TRUE(InputFieldCustom::IsOpenAnyKeyboard());
  kb->Type("😀SEXY");
  // The field takes over the typed text during a frame, so without this step it would still hold
  // the old text.
  Step();
  EXPECT_EQ(field->GetInputText(), "はなこ😀SEXY");
  kb->Confirm();
  Step();
  EXPECT_FALSE(field->IsOpen());
  EXPECT_FALSE(InputFieldCustom::IsOpenAnyKeyboard());
  // The change event carries the raw text, while done and complete carry the cleaned one.
  EXPECT_EQ(events, (std::vector<std::string>{"start", "change:はなこ😀SEXY", "done:はなこY", "complete:はなこY"}));
  EXPECT_EQ(field->Text(), "はなこY");
  EXPECT_EQ(field->Label()->text(), "はなこY");
  EXPECT_TRUE(field->IsCanNotUseCharcterIncude());
}

TEST_F(InputFieldCustomTest, CancelRestoresTheTextFromBeforeTheKeyboardOpened) {
  RecordEvents(field);
  field->Text("はなこ");
  field->OpenKeyboard();
  TouchScreenKeyboard::Visible()->Type("ちゃん");
  Step();
  TouchScreenKeyboard::Visible()->Cancel();
  Step();
  // Cancel reports the text from before opening, and complete still follows, so a listener on
  // complete hears of both endings.
  EXPECT_EQ(events, (std::vector<std::string>{"start", "change:はなこちゃん", "cancel:はなこ", "complete:はなこ"}));
  EXPECT_EQ(field->Text(), "はなこ");
  EXPECT_EQ(field->Label()->text(), "はなこ");
}

TEST_F(InputFieldCustomTest, ClosingWithoutAReportKeepsTheRawText) {
  RecordEvents(field);
  field->OpenKeyboard();
  TouchScreenKeyboard::Visible()->Type("SEX 😀");
  // No frame runs between typing and closing, yet the typed text must still reach the field. It is
  // kept with its forbidden word, space and emoji.
  TouchScreenKeyboard::Last()->CloseWithoutReport();
  Step();
  EXPECT_EQ(field->Text(), "SEX 😀");
  EXPECT_EQ(events.back(), "complete:SEX 😀");
}

TEST_F(InputFieldCustomTest, TapNeedsTheTouchAndTheLiftOnTheField) {
  // First the touch lands on the field and lifts outside, then the reverse; neither counts as a
  // tap. The last tap at (-90, 40) is just inside the half sizes of 100 and 50.
  Down(50, 0);
  Step();
  Move(300, 300);
  Step();
  Up(300, 300);
  Step();
  EXPECT_FALSE(field->IsOpen());
  Down(300, 300);
  Step();
  Move(0, 0);
  Step();
  Up(0, 0);
  Step();
  EXPECT_FALSE(field->IsOpen());
  Tap(-90, 40);
  EXPECT_TRUE(field->IsOpen());
}

TEST_F(InputFieldCustomTest, DisabledFieldsAnswerOnlyWithOpenCancel) {
  RecordEvents(field);
  InputFieldCustom::SetAllDisableFlg(true);
  Tap(0, 0);
  // The shared flag is cleared before the field's own is set, so each of the two events comes from
  // one flag alone.
  InputFieldCustom::SetAllDisableFlg(false);
  field->SetDisableFlg(true);
  field->OpenKeyboard();
  EXPECT_EQ(events, (std::vector<std::string>{"openCancel", "openCancel"}));
  // No keyboard was requested at all, not even one that closed again.
  EXPECT_FALSE(TouchScreenKeyboard::Last());
}

TEST_F(InputFieldCustomTest, OnlyOneKeyboardIsOpenAtATime) {
  InputFieldCustom* number = MakeField("NumberField", {0, 300, 0});
  number->keyboardType = TouchScreenKeyboard::kNumberPad;
  RecordEvents(field);
  number->OpenKeyboard();
  EXPECT_EQ(TouchScreenKeyboard::Visible()->request().placeholder, "数字を入力してください");
  field->OpenKeyboard();
  EXPECT_TRUE(events.empty()) << "ignored without an event";
  EXPECT_FALSE(field->IsOpen());
  // The number field is destroyed while its keyboard is open. If it kept its claim, no other field
  // could open one again.
  engine_.DestroyImmediate(&number->gameObject());
  EXPECT_FALSE(InputFieldCustom::IsOpenAnyKeyboard()) << "a destroyed field frees the keyboard";
  field->OpenKeyboard();
  EXPECT_TRUE(field->IsOpen());
}

TEST_F(InputFieldCustomTest, KeepsAColliderTheObjectAlreadyHas) {
  engine::GameObject* o = AddBox("Boxed", {0, -300, 0}, {40, 20, 5});
  InputFieldCustom* f = o->AddComponent<InputFieldCustom>();
  EXPECT_EQ(f->GetTouchAreaCollider(), o->GetComponent<engine::BoxCollider>());
  // The existing box wins: its size is copied into touchArea, not the other way round.
  EXPECT_EQ(f->touchArea, engine::Vector3(40, 20, 5));
}

}  // namespace
