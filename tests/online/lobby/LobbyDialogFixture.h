#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/save/GameSaveData.h"
#include "data/school/SchoolData.h"
#include "engine/core/Log.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/TextMesh.h"
#include "framework/dialogs/DM.h"
#include "online/lobby/OnlineBattleDialog.h"
#include "online/lobby/OnlineMain.h"
#include "online/lobby/OnlinePointDialog.h"
#include "online/lobby/OnlineRewardListManager.h"
#include "online/lobby/OnlineRewardManager.h"
#include "tests/online/OnlineFixture.h"
#include "services/ads/AdManager.h"
#include "services/ads/FakeAdvertPorts.h"

namespace online_testing {

// The online screen as the program builds it, entered by a player signed up this week, so the
// lobby is shown and its login succeeds; no own team is flagged for the expedition. Adverts
// answer through a fake SDK the test drives.
class LobbyDialogFixture : public OnlineFixture {
 protected:
  void SetUp() override {
    OnlineFixture::SetUp();
    GameSaveData::SetHavePoint(0);
    SignUp();
    SetPref(Scene_Online::DEFINE_CHANGE_WEEK_SIGN_UP, 1);
    SetPref(Scene_Online::PREF_CHANGE_WEEK_FLG, 0);
    SetPref(Scene_Online::DEFINE_OPEN_RANKING, 0);
    SetPref(Scene_Online::DEFINE_FIRST_HELP_MAIN, 1);
    ASSERT_TRUE(AdManager::instance);
    AdManager::instance->SetPorts(adverts, std::make_shared<advert_testing::FakeOfferwall>());
    Enter();
    Settle();
    ASSERT_EQ(ActiveLayers(), "M");
  }

  template <class T>
  T& Part(const char* name) {
    engine::GameObject* object = Online().gameObject().FindChild(name);
    EXPECT_NE(object, nullptr) << name;
    return *object->GetComponent<T>();
  }
  OnlineBattleDialog& Battle() { return *Online().battleDialog; }
  OnlineRewardManager& Reward() { return Part<OnlineRewardManager>("OnlineRewardManager"); }
  OnlineRewardListManager& RewardList() { return Part<OnlineRewardListManager>("OnlineRewardListManager"); }
  OnlinePointDialog& Point() { return Part<OnlinePointDialog>("OnlinePointDialog"); }
  OnlineUserData& My() { return *Online().myData; }

  void SetTotals(int win, int lose, int draw) {
    My().totalWin = win;
    My().totalLose = lose;
    My().totalDraw = draw;
  }
  void SetBefore(int win, int lose, int draw) {
    SetPref(OnlineMain::DEFINE_BEFORE_WIN, win);
    SetPref(OnlineMain::DEFINE_BEFORE_LOSE, lose);
    SetPref(OnlineMain::DEFINE_BEFORE_DRAW, draw);
  }
  // What the hand-off and the result screen leave after a battle with this result.
  void FinishBattle(int result) {
    SetPref(OnlineBattleDialog::DEFINE_BATTLE_RESULT, result);
    OnlineBattleDialog::MarkBattlePayPending();
  }
  // The face a battle dialog shows, once it has popped in.
  engine::GameObject& Face(OnlineBattleDialog::DIALOG_TYPE type) { return *Battle().dialog[static_cast<int>(type)]; }
  bool Message(const std::string& text) {
    auto dialog = DM::Instance();
    return dialog && dialog->IsOpen() && dialog->GetDialogText()->text() == text;
  }
  void RegisterTeam(int school, SchoolData::GenderType gender) {
    SchoolData::SetIsUseNationalExpedition(school, true);
    SchoolData::SetGenderType(school, gender);
  }

  std::shared_ptr<advert_testing::FakeAdverts> adverts = std::make_shared<advert_testing::FakeAdverts>();
  engine::Log::Capture log;
};

}  // namespace online_testing
