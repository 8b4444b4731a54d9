/*
 * Checks the unused battle overlay: name plates that slide in, greeting bubbles that fade, and
 * cut-ins for rounds and turns. Names and titles reach it through stored preferences, so a test
 * writes them before it shows the plates, then steps the engine until the slides are done.
 * Greetings run on a timer for each side that a new show restarts. Round cut-ins depend on a count
 * the overlay keeps between calls, so the order of those calls decides what appears.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/sprite/TextMesh.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "framework/widgets/SpriteController.h"
#include "online/dormant/OnlineDormantSetup.h"
#include "online/dormant/OnlineUIManager.h"
#include "tests/online/dormant/DormantFixture.h"

namespace online_testing {
namespace {

class OnlineUIManagerTest : public DormantFixture {
 protected:
  OnlineUIManager& Overlay() { return Build<OnlineUIManager>(OnlineDormantSetup::OVERLAY_TEMPLATE); }
  // Local x, because the expected stops are measured in the space of the plate's parent.
  static float X(const engine::Ref<engine::GameObject>& object) { return object->transform().localPosition().x; }
  static bool Shown(const engine::Ref<SpriteController>& sprite) { return sprite->gameObject().activeSelf(); }
};

TEST_F(OnlineUIManagerTest, PlatesStopWhereTheLengthOfTheirDecidingTextPutsThem) {
  struct Case {
    std::optional<std::string> rivalName, rivalTitle, myName, myTitle;
    float rivalX, myX;
  };
  // Twelve characters are the length at which a title sends the plate the whole way; a name needs
  // only seven.
  const std::string twelve = "123456789012";
  // The longer of name and title decides in these cases. A name of 4 takes the rival's plate 4/7
  // of the way from 260 to 0, to about 111.4, and the own plate from -250 to about -107.1. A title
  // of 5 gives 5/12 of the way: about 151.7 and -145.8. A single character leaves the plates at
  // their start, and at full length the own plate stops at -20 and not at 0.
  const Case cases[] = {
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt, 260.0f, -250.0f},
      {"A", "", "B", "", 260.0f, -250.0f},
      {"ABCD", "", "ABCD", "", 260.0f - 4 * 260.0f / 7, -250.0f + 4 * 250.0f / 7},
      {"ABCDEFG", "", "ABCDEFG", "", 0.0f, -20.0f},
      {"AB", twelve, "AB", twelve, 0.0f, -20.0f},
      {"AB", "12345", "AB", "12345", 260.0f - 5 * 260.0f / 12, -250.0f + 5 * 250.0f / 12},
  };
  for (const Case& c : cases) {
    // The keys are cleared for each case, so that an absent value is tested as a missing key and
    // not as whatever was stored before.
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    for (const char* key : {OnlineUIManager::PREF_RIVAL_NAME, OnlineUIManager::PREF_RIVAL_ACHIEVE,
                            OnlineUIManager::PREF_MY_NAME, OnlineUIManager::PREF_MY_ACHIEVE}) {
      prefs.DeleteKey(key);
    }
    if (c.rivalName) SetText(OnlineUIManager::PREF_RIVAL_NAME, *c.rivalName);
    if (c.rivalTitle) SetText(OnlineUIManager::PREF_RIVAL_ACHIEVE, *c.rivalTitle);
    if (c.myName) SetText(OnlineUIManager::PREF_MY_NAME, *c.myName);
    if (c.myTitle) SetText(OnlineUIManager::PREF_MY_ACHIEVE, *c.myTitle);
    // Every case builds a new overlay in the same scene; the plates of the earlier one were
    // switched off at the end of its round.
    OnlineUIManager& overlay = Overlay();
    overlay.SetActivePlayerName(true);
    Seconds(1.6f);
    const std::string label = c.rivalName.value_or("<absent>") + "/" + c.rivalTitle.value_or("<absent>");
    EXPECT_TRUE(overlay.enemyNameObj->activeSelf()) << label;
    EXPECT_NEAR(X(overlay.enemyNameObj), c.rivalX, 0.01f) << label;
    EXPECT_NEAR(X(overlay.myNameObj), c.myX, 0.01f) << label;
    EXPECT_EQ(overlay.enemyNameText->text(), c.rivalName.value_or("")) << label;
    overlay.SetActivePlayerName(false);
    EXPECT_FALSE(overlay.enemyNameObj->activeSelf());
    EXPECT_FALSE(overlay.myNameObj->activeSelf());
  }
}

TEST_F(OnlineUIManagerTest, TheShorterTextIsCentredOnTheLongerOne) {
  SetText(OnlineUIManager::PREF_MY_NAME, "AB");
  // Ten characters against the name's two, so the name is the text that has to move.
  SetText(OnlineUIManager::PREF_MY_ACHIEVE, "とても強い最強の勇者");
  OnlineUIManager& overlay = Overlay();
  overlay.SetActivePlayerName(true);
  EXPECT_EQ(overlay.myNameText->anchor(), engine::TextAnchor::MiddleCenter);
  EXPECT_NE(overlay.myAchieveNameText->anchor(), engine::TextAnchor::MiddleCenter);
  const engine::TextMesh& title = *overlay.myAchieveNameText;
  // The title is not anchored at its centre, so its position is not its middle. The middle of its
  // local rectangle is therefore converted to world space and compared with the name's position.
  const float titleCentre = title.transform().TransformPoint({title.localRect().center().x, 0, 0}).x;
  EXPECT_NEAR(overlay.myNameText->transform().position().x, titleCentre, 0.01f);
  // Confirms the premise of the test, that the title really is the wider text.
  EXPECT_GT(OnlineUIManager::GetTextMeshWidth(title), OnlineUIManager::GetTextMeshWidth(*overlay.myNameText));
}

TEST_F(OnlineUIManagerTest, ARivalsNameShowsAsPlainTextWithinTheNameLength) {
  const std::string hostile = "<color=#FF0000FF>x</color>";
  SetText(OnlineUIManager::PREF_RIVAL_NAME, hostile);
  OnlineUIManager& overlay = Overlay();
  overlay.SetActivePlayerName(true);
  Seconds(1.6f);
  const std::string& shown = overlay.enemyNameText->text();
  EXPECT_EQ(shown.rfind("<\xEF\xBB\xBF", 0), 0u) << "the tag is broken up";
  // The cut counts the characters of the tag too, so the closing tag falls beyond the limit.
  EXPECT_EQ(shown.find("</color>"), std::string::npos) << "cut to the name length";
  EXPECT_NEAR(X(overlay.enemyNameObj), 0.0f, 0.01f) << "ten characters reach the end of the way";
}

TEST_F(OnlineUIManagerTest, AGreetingStaysASecondThenFadesAndAShowStartsItOver) {
  OnlineUIManager& overlay = Overlay();
  overlay.ShowWord(1);
  engine::GameObject& bubble = overlay.wordSprite[1]->gameObject();
  ASSERT_TRUE(bubble.activeSelf());
  EXPECT_FALSE(overlay.wordSprite[0]->gameObject().activeSelf());
  const std::string word = bubble.FindChild("Text")->GetComponent<engine::TextMesh>()->text();
  // Any greeting in the table is accepted, so the check does not depend on which row was chosen.
  bool known = false;
  for (const auto& row : OnlineUIManager::WordData) known = known || word == row.word_jp;
  EXPECT_TRUE(known) << word;
  Seconds(0.9f);
  EXPECT_FLOAT_EQ(overlay.wordAlpha[1], 1.0f);
  overlay.ShowWord(1);
  // By now 1.8 s have passed since the first show, but only 0.9 s since the second; without a
  // restart the bubble would have begun to fade.
  Seconds(0.9f);
  EXPECT_FLOAT_EQ(overlay.wordAlpha[1], 1.0f) << "the second show restarted the second";
  // At 1.1 s after the second show the bubble is fading but still active, and the sprite carries
  // the same alpha as the field. At 1.3 s it is switched off and its flag is cleared.
  Seconds(0.2f);
  EXPECT_TRUE(bubble.activeSelf());
  EXPECT_LT(overlay.wordAlpha[1], 1.0f);
  EXPECT_FLOAT_EQ(overlay.wordSprite[1]->ColorA(), overlay.wordAlpha[1]);
  Seconds(0.2f);
  EXPECT_FALSE(bubble.activeSelf());
  EXPECT_FALSE(overlay.wordFlg[1]);
  overlay.ShowWord(0);
  // Hiding takes effect at once, without the second of waiting or the fade.
  overlay.HideWord();
  EXPECT_FALSE(overlay.wordSprite[0]->gameObject().activeSelf());
}

TEST_F(OnlineUIManagerTest, RoundCutInsShowNothingThenTheSecondThenTheFinalRound) {
  OnlineUIManager& overlay = Overlay();
  // The first call only brings the count to 2 and shows no cut-in; the second one shows that
  // round.
  overlay.ShowRoundCutIn(true);
  EXPECT_EQ(overlay.roundCount, 2);
  EXPECT_FALSE(Shown(overlay.roundValueSprite));
  EXPECT_FALSE(Shown(overlay.roundFinalSprite));
  overlay.ShowRoundCutIn(true);
  // The frame opens and closes by its vertical scale: full at 0.5 s and flat again by 1.5 s.
  Seconds(0.5f);
  EXPECT_TRUE(Shown(overlay.roundValueSprite));
  EXPECT_EQ(overlay.roundValueSprite->TextureName(), "round_2");
  EXPECT_TRUE(Shown(overlay.roundTextSprite));
  EXPECT_FALSE(Shown(overlay.roundFinalSprite));
  EXPECT_FALSE(overlay.finalRoundObj->activeSelf());
  EXPECT_NEAR(overlay.roundFrameSprite->transform().localScale().y, 1.0f, 0.01f) << "shown";
  Seconds(1.0f);
  EXPECT_NEAR(overlay.roundFrameSprite->transform().localScale().y, 0.0f, 0.01f) << "hidden after a second";
  // The final round is asked for twice to show that a repeat changes nothing: the count stays at 3
  // and the same sprites stay on.
  for (int call = 0; call < 2; ++call) {
    overlay.ShowRoundCutIn(false);
    EXPECT_FALSE(Shown(overlay.roundValueSprite)) << call;
    EXPECT_TRUE(Shown(overlay.roundFinalSprite)) << call;
    EXPECT_TRUE(overlay.finalRoundObj->activeSelf()) << call;
    EXPECT_EQ(overlay.roundCount, 3);
  }
}

TEST_F(OnlineUIManagerTest, OverlayPicture) {
  SetText(OnlineUIManager::PREF_RIVAL_NAME, "春谷第一農林学院");
  SetText(OnlineUIManager::PREF_RIVAL_ACHIEVE, "伝説の名門");
  SetText(OnlineUIManager::PREF_MY_NAME, "北山高校");
  SetText(OnlineUIManager::PREF_MY_ACHIEVE, "無敵のエース");
  OnlineUIManager& overlay = Overlay();
  overlay.SetActiveTurnCutIn(true, 0);
  EXPECT_EQ(overlay.turnCutInSprite->TextureName(), "turn_cutin_0");
  overlay.SetActivePlayerName(true);
  // The waits are chosen so that everything is visible in one picture. The plates get 0.9 + 0.7 =
  // 1.6 s, the time the other tests give their slide, while the greetings and the round cut-in are
  // 0.7 s old, before either goes away.
  Seconds(0.9f);
  overlay.ShowWord(0);
  overlay.ShowWord(1);
  // Called twice because the first call shows nothing.
  overlay.ShowRoundCutIn(true);
  overlay.ShowRoundCutIn(true);
  Seconds(0.7f);
  SaveShot("online_overlay.png");
  overlay.SetActiveTurnCutIn(false);
  EXPECT_FALSE(overlay.turnCutInObj->activeSelf());
}

}  // namespace
}  // namespace online_testing
