#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/store/PreferenceKeys.h"

namespace engine {
class GameObject;
class RichLabel;
}  // namespace engine
class OnlineProfile;
class SpriteController;

// Pays last week's ranking rewards once a new week has begun: points, a title word and an
// item by the wins place, one dialog per kind that paid something, the registration layer
// locked while the dialogs are up, and the week change cleared at the end. The score-rate
// place is carried through the chain and pays nothing.
//
// The reward flags are keyed by the week the places were ranked in ("PREF_TEMP_RANK_WEEK",
// stored with the places), not by the week they are received in, so a chain cut short and
// resumed in a later week neither pays that week twice nor loses the later week: the later
// week's places wait under "PREF_NEXT_RANK_*" until the pending chain ends, and then run.
class OnlineRankingRewardManager : public engine::Component {
 public:
  static constexpr const char* PREF_REWARD_GET = PreferenceKeys::PREF_REWARD_GET;
  static constexpr const char* PREF_CHANGE_WEEK_FLG = PreferenceKeys::PREF_CHANGE_WEEK_FLG;
  static constexpr const char* PREF_TEMP_RANK_WIN = PreferenceKeys::PREF_TEMP_RANK_WIN;
  static constexpr const char* PREF_TEMP_RANK_SCORE = PreferenceKeys::PREF_TEMP_RANK_SCORE;
  // The week the places in PREF_TEMP_RANK_WIN and _SCORE were ranked in.
  static constexpr const char* PREF_TEMP_RANK_WEEK = "PREF_TEMP_RANK_WEEK";
  // A later week's places, seen while an earlier week's chain was still pending.
  static constexpr const char* PREF_NEXT_RANK_WIN = "PREF_NEXT_RANK_WIN";
  static constexpr const char* PREF_NEXT_RANK_SCORE = "PREF_NEXT_RANK_SCORE";
  static constexpr const char* PREF_NEXT_RANK_WEEK = "PREF_NEXT_RANK_WEEK";
  static constexpr int NOT_RANKED = 9999;
  static constexpr float DIALOG_SCALE_TIME = 0.2f;
  enum REWARD_TYPE { POINT = 0, ACHIEVE = 1, ITEM = 2 };

  // What the lobby does with the places of a week change it sees: with no chain pending they
  // become the chain's places; a pending chain keeps its own, and a later week's wait for it.
  static void KeepRankedPlaces(int winNum, int scoreNum, int rankedWeek);
  // The week whose places the chain pays; last week when the lobby stored none.
  static int RankedWeek();

  // Set by the screen's builder.
  engine::Ref<OnlineProfile> onlineProfile;
  engine::Ref<engine::GameObject> mRewardDialog;
  engine::Ref<engine::RichLabel> rankingTypeText;
  engine::Ref<engine::RichLabel> rankText;
  engine::Ref<engine::GameObject> pointAnchor;
  engine::Ref<engine::GameObject> achieveAnchor;
  engine::Ref<engine::GameObject> batAnchor;
  engine::Ref<engine::RichLabel> pointText;
  engine::Ref<engine::RichLabel> achieveNameText;
  engine::Ref<engine::RichLabel> batNameText;
  engine::Ref<engine::GameObject> mBackBlock;
  engine::Ref<SpriteController> itemObj;
  engine::Ref<SpriteController> itemSprite;

  int getRewardBatNo = 0;
  int rankingType = 0;
  int point = 0;
  std::string achieveName;
  std::string batName;
  int rankNum = NOT_RANKED;
  int rewardRankWin = NOT_RANKED;
  int rewardRankScore = NOT_RANKED;

  void ShowRewardDialog(int rankWin, int rankScore);
  bool CheckRankingReward(int rankWin, int rankScore);
  bool IsAlreadyGetReward(int weekNo, int rankType, int rewardType);
  void GetRewardFlg(int weekNo, int rankType, int rewardType);
  void CheckWeeklyAchieve(int rankType, int rankIndex);
  void CloseDialog();
  void DestroyLastWeekKey(const std::string& key);

  static std::string RewardKey(int weekNo, int rankType, int rewardType);

  void OnDestroy() override;

 private:
  void EndChain();
  // Moves a waiting later week into the chain's places; false when none waits.
  static bool TakeNextWeek();
  bool PayPoint(int kind, int weekNo);
  bool PayAchieve(int kind, int weekNo);
  bool PayItem(int kind, int weekNo);
  void OpenDialog();
  void PlaceLines();
  void ShowItemPicture();
  engine::Routine CloseRoutine();

  bool closing_ = false;
};
