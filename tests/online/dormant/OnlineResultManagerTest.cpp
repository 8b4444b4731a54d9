/*
 * Opens the unused result layer and checks what it makes of a battle result: court plates, win or
 * lose art, marks, names, titles, sound and effects. The outcome comes from a stored preference
 * and the names from the client's data for both players, so a test sets them before it calls Open.
 * Effects and fades follow over the next seconds, which the tests step through. The plate renaming
 * is tested on its own, and the last test stacks two layers to see which one answers its buttons.
 */
#include <gtest/gtest.h>

#include <string>

#include "backend/CloudNetwork.h"
#include "data/save/GameSaveData.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sprite/TextMesh.h"
#include "framework/widgets/ClippedSpriteController.h"
#include "framework/widgets/SpriteController.h"
#include "online/dormant/OnlineDormantSetup.h"
#include "online/dormant/OnlineResultManager.h"
#include "tests/online/dormant/DormantFixture.h"

namespace online_testing {
namespace {

using Kind = engine::RecordingAudioBackend::Kind;

class OnlineResultManagerTest : public DormantFixture {
 protected:
  // Each call builds one more layer in the same scene, so a second call covers the first layer.
  OnlineResultManager& Layer() { return Build<OnlineResultManager>(OnlineDormantSetup::RESULT_TEMPLATE); }
  int Plays(const char* sound) {
    return program->engine().GetSystem<engine::AudioSystem>()->recording()->CountOf(Kind::Play, sound);
  }
  // The own school is valid throughout. The rival has markup in the name, a first word of 300 and
  // a link of -1, but a valid second word.
  void SeedSchools() {
    Client().Own().myData.schoolName = "北山高校";
    Client().Own().myData.achieve1 = 2;
    Client().Own().myData.achieveLink = 1;
    Client().Own().myData.achieve2 = 3;
    Client().Rival().rivalData.schoolName = "<color=#FF0000FF>x</color>";
    Client().Rival().rivalData.achieve1 = 300;
    Client().Rival().rivalData.achieveLink = -1;
    Client().Rival().rivalData.achieve2 = 2;
  }
};

TEST(OnlineResultManagerRename, TheTwoCharactersAfterAreaBecomeTheCourtNumber) {
  struct Case {
    const char* name;
    int court;
    const char* renamed;
  };
  // The number is padded to two digits, so court 5 turns area03 into area05. In area03_03 both the
  // pair after "area" and its repeat become 12. A name with one digit after "area", or without
  // "area", stays as it is.
  for (const Case& c : {Case{"result_area03", 5, "result_area05"}, Case{"area03_03", 12, "area12_12"},
                        Case{"result_area07", 7, "result_area07"}, Case{"result_area3", 5, "result_area3"},
                        Case{"result_plate", 5, "result_plate"}}) {
    EXPECT_EQ(OnlineResultManager::AreaTextureName(c.name, c.court), c.renamed) << c.name;
  }
}

TEST_F(OnlineResultManagerTest, AnUnsetResultOpensAsAWinOnTheChosenCourt) {
  OnlineResultManager& layer = Layer();
  // The court chosen for the mode the online screen set.
  GameSaveData::SetSelectArea(5);
  SeedSchools();
  // The capture has to exist before Open, whose messages are checked below.
  engine::Log::Capture log;
  EXPECT_EQ(layer.areaName->TextureName(), "result_area03");
  // Taken before Open, so the later check counts only this layer's cheer.
  const int cheers = Plays("CHEER_JOY");
  layer.Open();
  EXPECT_EQ(layer.areaName->TextureName(), "result_area05");
  EXPECT_EQ(layer.areaNo->TextureName(), "result_area05");
  EXPECT_EQ(layer.resultSprite->TextureName(), "text_win");
  // The fallback of -1 would show that Open had stored no result.
  EXPECT_EQ(Pref(OnlineResultManager::DEFINE_BATTLE_RESULT, -1), 0);
  // Index 0 is the own side and 1 the rival's; the winner gets c and the loser e, the reverse of
  // the test for a loss.
  EXPECT_EQ(layer.resultMark[0]->TextureName(), "c");
  EXPECT_EQ(layer.resultMark[1]->TextureName(), "e");
  EXPECT_TRUE(layer.backWinEffect->gameObject().activeSelf());
  EXPECT_FALSE(layer.backEffect->gameObject().activeSelf());
  EXPECT_TRUE(log.Contains("win..:0"));
  EXPECT_TRUE(log.Contains("勝利"));
  EXPECT_EQ(layer.playerNameText[0]->text(), "北山高校");
  // The three bytes are U+FEFF in UTF-8, put behind the "<" to break the tag. Searching backwards
  // from position 0 can only match at the start of the text.
  EXPECT_EQ(layer.playerNameText[1]->text().rfind("<\xEF\xBB\xBF", 0), 0u) << "the rival's name is plain text";
  EXPECT_EQ(layer.achieveNameText[0]->text(), OnlineResultManager::TitleText(Client().Own().myData));
  // Here each part falls back separately: 300 and -1 read entry 0 of their tables, while the valid
  // second word 2 is kept.
  const std::string rivalTitle = std::string(OnlineUserData::AchiveList[0][0]) +
                                 std::string(OnlineUserData::AchiveLinkList[0]) +
                                 std::string(OnlineUserData::AchiveList[2][0]);
  EXPECT_EQ(layer.achieveNameText[1]->text(), rivalTitle) << "unknown words read as the empty word";
  Seconds(1.1f);
  engine::GameObject* panel = layer.resultSprite->gameObject().parent();
  EXPECT_NE(panel->FindChild("WinEffect(Clone)"), nullptr);
  EXPECT_EQ(Plays("CHEER_JOY"), cheers + 1);
  Seconds(1.5f);
  EXPECT_NEAR(layer.resultSprite->transform().localScale().x, 1.0f, 0.01f);
  SaveShot("online_result.png");
}

TEST_F(OnlineResultManagerTest, AnyOtherResultIsALossThatFadesIn) {
  // 2 is neither of the values Open stores; it is treated as a loss and reads back as 1.
  SetPref("NETWORK_BATTLE_RESULT", 2);
  OnlineResultManager& layer = Layer();
  layer.Open();
  EXPECT_EQ(layer.resultSprite->TextureName(), "text_lose");
  EXPECT_EQ(Pref(OnlineResultManager::DEFINE_BATTLE_RESULT, -1), 1);
  EXPECT_EQ(layer.resultMark[0]->TextureName(), "e");
  EXPECT_EQ(layer.resultMark[1]->TextureName(), "c");
  EXPECT_TRUE(layer.backEffect->gameObject().activeSelf());
  // The sprite starts invisible, is about half faded in at 1.5 s and is solid by 2.2 s.
  EXPECT_FLOAT_EQ(layer.resultSprite->ColorA(), 0.0f);
  Seconds(1.5f);
  EXPECT_NEAR(layer.resultSprite->ColorA(), 0.5f, 0.05f);
  EXPECT_NE(layer.resultSprite->gameObject().parent()->FindChild("LoseEffect(Clone)"), nullptr);
  Seconds(0.7f);
  EXPECT_FLOAT_EQ(layer.resultSprite->ColorA(), 1.0f);
}

TEST_F(OnlineResultManagerTest, ButtonsAnswerOnlyWhileTheLayerIsOnTopAndCloseLeavesForTheOnlineScreen) {
  // This must come before the first Layer call, because Build looks at the flag only while there
  // is no test scene.
  onTitle = true;
  OnlineResultManager& first = Layer();
  EXPECT_TRUE(first.IsActive());
  OnlineResultManager& second = Layer();
  EXPECT_FALSE(first.IsActive()) << "another layer on top";
  first.ClickCloseButton();
  first.ClickTwitterButton();
  // No fade has begun, so the presses on the covered layer did not start a change of screen.
  EXPECT_FALSE(Manager().GetFadeFlg());
  second.ClickCloseButton();
  EXPECT_TRUE(StepUntil([this] { return Manager().GetNowScene() == Scene::ONLINE_BATTLE; }));
}

}  // namespace
}  // namespace online_testing
