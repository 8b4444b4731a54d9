#pragma once
#include <memory>
#include <string>
#include <vector>

#include "backend/dialogs/OnlineAccessFailedDialog.h"
#include "data/school/SchoolData.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/RecyclingListView.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/ScrollView.h"
#include "engine/sprite/TextMesh.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "framework/widgets/SpriteController.h"
#include "online/cards/OnlineRankingUser.h"
#include "online/ranking/OnlineDailyRanking.h"
#include "online/ranking/OnlineRankBase.h"
#include "online/ranking/OnlineRanking.h"
#include "online/ranking/OnlineSetRanking.h"
#include "support/ButtonPress.h"
#include "tests/online/OnlineFixture.h"

namespace online_testing {

// The online screen entered as the title's ranking button or the lobby's does, on the
// program's embedded store; canned answers are handed to the layer's completion as the
// backend client would hand them.
class RankingFixture : public OnlineFixture {
 protected:
  void SetUp() override {
    OnlineFixture::SetUp();
    SetPref(Scene_Online::DEFINE_FIRST_HELP_RANKING, 1);
  }

  // Through the title's ranking button (1) or from the lobby (0).
  void EnterRanking(int openRanking) {
    SetPref(Scene_Online::DEFINE_SIGN_UP, 0);
    SetPref(Scene_Online::DEFINE_OPEN_RANKING, openRanking);
    Enter();
    Settle();
    if (openRanking == 0) {
      Online().ToMain(0);
      Seconds(0.6f);
      Online().ToRanking(0);
      Settle();
    }
  }
  OnlineRanking& Layer() { return *Online().onlineRanking; }
  OnlineDailyRanking* List() { return Layer().onlineWeeklyRanking.get(); }
  std::string ListPath() { return "OnlineRanking/Frame/DailyParent/" + List()->gameObject().name(); }
  // Presses a button of the list on show.
  void PressInList(const std::string& path) {
    ASSERT_NE(List(), nullptr);
    engine::GameObject* object = List()->gameObject().FindChild(path);
    ASSERT_NE(object, nullptr) << path;
    ASSERT_TRUE(testing_support::ClickButton(object)) << path << " has no button";
    Step();
  }

  static UserData Row(const std::string& id, const std::string& name, int wins, double rate) {
    UserData row;
    row.schoolData.schoolId = id;
    row.schoolData.schoolName = name;
    row.schoolData.address = 12;
    row.schoolData.foundationDay = 1950;
    row.schoolData.teamData = SchoolData::ConvertServerHumanDatas(0);
    row.schoolData.totalWin = wins + 3;
    row.schoolData.totalLose = 2;
    row.weeklyData.weeklyWin = wins;
    row.weeklyData.weeklyLose = 1;
    row.weeklyData.weeklyScoreRate = rate;
    return row;
  }
  // `count` rows, wins descending; the own school at `ownIndex` (-1: none).
  std::shared_ptr<std::vector<UserData>> Rows(int count, int ownIndex = -1) {
    auto rows = std::make_shared<std::vector<UserData>>();
    for (int i = 0; i < count; ++i) {
      std::string id = i == ownIndex ? Client().GetSchoolId() : "S" + std::to_string(100000 + i);
      rows->push_back(Row(id, "学校" + std::to_string(i + 1), 400 - i, 80.0 - i * 0.25));
    }
    return rows;
  }
  static ReturnData Answer(int myRank, double myScore, std::shared_ptr<std::vector<UserData>> rows) {
    ReturnData data;
    data.result = RESULT::SUCCESS;
    data.dailyRanking.myRank = myRank;
    data.dailyRanking.myScore = myScore;
    data.dailyRanking.rankArray = std::move(rows);
    data.dailyRanking.startDate = engine::DateTime(2024, 5, 7, 0, 0, 0, 0, engine::DateTimeKind::Local);
    return data;
  }
  // Closes the list on show as a request does, then hands the answer to a fresh request's
  // completion and lets the new list open.
  void Show(ReturnData data) {
    if (List()) {
      ASSERT_TRUE(StepUntil([this] { return List()->CanHide(); }));
      Layer().CloseDailyRanking();
      Seconds(0.4f);
    }
    bool latch = false;
    Layer().GetDairyRankingCallBack(std::move(data), latch);
    Seconds(0.9f);
  }
  bool FailureShown() { return Online().accessFailedDialog && Online().accessFailedDialog->IsOpen(); }
  // The list's row objects that show a place now.
  std::vector<OnlineRankBase*> ShownRows() {
    std::vector<OnlineRankBase*> rows;
    engine::GameObject& content = List()->onlineSetRanking->gameObject();
    for (const auto& child : content.children()) {
      auto* row = child->GetComponent<OnlineRankBase>();
      if (row && child->activeSelf()) rows.push_back(row);
    }
    return rows;
  }
  OnlineRankBase* RowAt(int index) {
    for (OnlineRankBase* row : ShownRows()) {
      if (row->index == index) return row;
    }
    return nullptr;
  }
};

}  // namespace online_testing
