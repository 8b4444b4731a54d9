/*
 * Pays the kept week's rewards and shows them as a chain of dialogs. ShowRewardDialog calls
 * CheckRankingReward until a kind pays, OpenDialog shows the result, and closing that dialog calls
 * ShowRewardDialog again for what is left. rankingType is the chain's cursor and is advanced
 * before the dialog opens, so a resumed chain goes on with the next kind. Places, their week and
 * the paid flags live in the preference store; EndChain clears the week change there and unlocks
 * the profile layer.
 */
#include "online/ranking/OnlineRankingRewardManager.h"

#include "backend/CloudNetwork.h"
#include "data/catalogue/ItemListManager.h"
#include "data/save/GameSaveData.h"
#include "data/tables/GameDataParams.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/sprite/RichLabel.h"
#include "engine/tween/Tween.h"
#include "framework/widgets/SpriteController.h"
#include "online/profile/OnlineProfile.h"
#include "online/profile/OnlineUserData.h"

namespace {

constexpr const char* kTag = "OnlineRankingRewardManager";
constexpr int kWin = static_cast<int>(RANKING_KIND::WIN);
constexpr int kScoreRate = static_cast<int>(RANKING_KIND::SCORE_RATE);
constexpr int kDone = -1;
const engine::Color kKingColor{0, 1, 0.38f, 1};
const engine::Color kWordColor{1, 1, 0, 1};
// Shifts for the two remaining lines when the title line is hidden. Their contents stand at 73 and
// -73 inside the anchors, so these bring them to 43 and -29.7, closing the gap.
constexpr float kPointLineAlone = -30.0f;
constexpr float kItemLineAlone = 43.3f;

engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Current(); }

void Log(const std::string& text) { engine::Log::Write(kTag, text); }

void SetLocalY(engine::GameObject* object, float y) {
  if (!object) return;
  engine::Vector3 at = object->transform().localPosition();
  object->transform().SetLocalPosition({at.x, y, at.z});
}

void SetText(engine::RichLabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

struct ItemLook {
  const char* picture;  // null keeps the picture shown
  int panel;
};

ItemLook LookOf(int itemNo) {
  switch (itemNo) {
    case 17: return {"item_6", 7};
    case 18: return {"item_5", 8};
    case 19: return {"item_6", 6};
    case 20: return {"item_5", 5};
    default: return {nullptr, 7};
  }
}

}  // namespace

// Week 12, kind 0 and ITEM give the prefix followed by "12_0_2"; the separators keep week 1, kind
// 12 apart from week 11, kind 2.
std::string OnlineRankingRewardManager::RewardKey(int weekNo, int rankType, int rewardType) {
  return std::string(PREF_REWARD_GET) + std::to_string(weekNo) + "_" + std::to_string(rankType) + "_" +
         std::to_string(rewardType);
}

void OnlineRankingRewardManager::KeepRankedPlaces(int winNum, int scoreNum, int rankedWeek) {
  engine::PreferenceStore& prefs = Prefs();
  // With the flag at 0 no chain is pending and the chain's places can be overwritten; EndChain
  // sets it back to 0.
  if (prefs.GetInt(PREF_CHANGE_WEEK_FLG, 0) == 0) {
    prefs.SetInt(PREF_TEMP_RANK_WIN, winNum);
    prefs.SetInt(PREF_TEMP_RANK_SCORE, scoreNum);
    prefs.SetInt(PREF_TEMP_RANK_WEEK, rankedWeek);
  } else if (prefs.GetInt(PREF_TEMP_RANK_WEEK, rankedWeek) != rankedWeek) {
    // Pending week 10 and a ranked week of 11 end up here; seeing week 10 again writes nothing. A
    // pending chain with no stored week takes rankedWeek as the default and so counts as the same
    // week.
    prefs.SetInt(PREF_NEXT_RANK_WIN, winNum);
    prefs.SetInt(PREF_NEXT_RANK_SCORE, scoreNum);
    prefs.SetInt(PREF_NEXT_RANK_WEEK, rankedWeek);
  }
  prefs.Save();
}

int OnlineRankingRewardManager::RankedWeek() {
  auto network = CloudNetwork::Instance();
  // With a current week of 12 the fallback is 11; without a network client it is -1.
  const int lastWeek = (network ? network->WeeklyNum() : 0) - 1;
  return Prefs().GetInt(PREF_TEMP_RANK_WEEK, lastWeek);
}

bool OnlineRankingRewardManager::TakeNextWeek() {
  engine::PreferenceStore& prefs = Prefs();
  if (!prefs.HasKey(PREF_NEXT_RANK_WEEK)) return false;
  prefs.SetInt(PREF_TEMP_RANK_WIN, prefs.GetInt(PREF_NEXT_RANK_WIN, NOT_RANKED));
  prefs.SetInt(PREF_TEMP_RANK_SCORE, prefs.GetInt(PREF_NEXT_RANK_SCORE, NOT_RANKED));
  prefs.SetInt(PREF_TEMP_RANK_WEEK, prefs.GetInt(PREF_NEXT_RANK_WEEK, 0));
  // Removing the keys makes the next call return false, which is what lets the chain end.
  for (const char* key : {PREF_NEXT_RANK_WIN, PREF_NEXT_RANK_SCORE, PREF_NEXT_RANK_WEEK}) prefs.DeleteKey(key);
  prefs.Save();
  return true;
}

void OnlineRankingRewardManager::ShowRewardDialog(int rankWin, int rankScore) {
  rewardRankWin = rankWin;
  rewardRankScore = rankScore;
  // Ends because CheckRankingReward moves rankingType on at each call: win, score rate, then
  // kDone.
  while (rankingType != kDone) {
    if (CheckRankingReward(rankWin, rankScore)) {
      OpenDialog();
      return;
    }
  }
  if (TakeNextWeek()) {
    // The later week starts from the first kind again; RankedWeek already reads the new week here,
    // so its flags are keyed to it. The nesting stays shallow since the waiting keys are gone.
    rankingType = kWin;
    ShowRewardDialog(Prefs().GetInt(PREF_TEMP_RANK_WIN, NOT_RANKED), Prefs().GetInt(PREF_TEMP_RANK_SCORE, NOT_RANKED));
    return;
  }
  EndChain();
}

void OnlineRankingRewardManager::EndChain() {
  if (onlineProfile) onlineProfile->Interactable(true);
  Prefs().SetInt(PREF_CHANGE_WEEK_FLG, 0);
  Prefs().Save();
  Log("報酬受取終了");
}

bool OnlineRankingRewardManager::CheckRankingReward(int rankWin, int /*rankScore*/) {
  // Cleared so that a kind that pays only some rewards does not show the points, title or item
  // name of an earlier one.
  point = 0;
  rankNum = NOT_RANKED;
  achieveName.clear();
  batName.clear();
  const int kind = rankingType;
  if (kind == kScoreRate) {
    rankingType = kDone;
    return false;
  }
  if (kind == kWin) {
    rankNum = rankWin;
    SetText(rankingTypeText.get(), "★勝利数");
  }
  const int weekNo = RankedWeek();
  // Each result goes into its own variable first: with the calls written directly into one ||
  // expression, the first payment would skip the other two.
  const bool paidPoint = PayPoint(kind, weekNo);
  const bool paidAchieve = PayAchieve(kind, weekNo);
  const bool paidItem = PayItem(kind, weekNo);
  // A kind past the last ends the chain rather than checking it for ever.
  rankingType = kind == kWin ? kScoreRate : kDone;
  return paidPoint || paidAchieve || paidItem;
}

bool OnlineRankingRewardManager::PayPoint(int kind, int weekNo) {
  const auto& table = GameDataParams::RANKING_REWARD_POINT_RANK;
  // Table keys are the last place of each band: with keys 1 and 10, place 5 falls into the second
  // row, index 1. A negative index means the place earns nothing.
  const int index = table.IndexOfFirstKeyAtLeast(rankNum);
  if (index < 0) return false;
  if (IsAlreadyGetReward(weekNo, kind, POINT)) {
    Log("ポイント獲得ずみ");
    return false;
  }
  const int value = table.ValueAt(static_cast<std::size_t>(index));
  GameSaveData::AddHavePoint(value, true);
  point = value;
  Log("報酬ポイント獲得");
  GetRewardFlg(weekNo, kind, POINT);
  return true;
}

bool OnlineRankingRewardManager::PayAchieve(int kind, int weekNo) {
  const int index = GameDataParams::RANKING_REWARD_ACHIEVE_RANK.IndexOfFirstKeyAtLeast(rankNum);
  if (index < 0) return false;
  if (IsAlreadyGetReward(weekNo, kind, ACHIEVE)) {
    Log("称号獲得ずみ");
    return false;
  }
  // Three words to a kind: kind 1 with index 2 reads entry 5. Outside the table achieveName stays
  // empty and PlaceLines hides the title line.
  const std::size_t row = static_cast<std::size_t>(kind * 3 + index);
  if (row < OnlineUserData::AchiveTag4.size()) achieveName = std::string(OnlineUserData::AchiveTag4[row][0]);
  CheckWeeklyAchieve(kind, index);
  Log("報酬称号獲得");
  GetRewardFlg(weekNo, kind, ACHIEVE);
  return true;
}

bool OnlineRankingRewardManager::PayItem(int kind, int weekNo) {
  const auto& table = GameDataParams::RANKING_REWARD_ITEM_RANK;
  const int index = table.IndexOfFirstKeyAtLeast(rankNum);
  if (index < 0) return false;
  if (IsAlreadyGetReward(weekNo, kind, ITEM)) {
    Log("アイテム獲得ずみ");
    return false;
  }
  getRewardBatNo = table.ValueAt(static_cast<std::size_t>(index));
  GameSaveData::AddItemHaveNum(getRewardBatNo, 1, true);
  if (auto items = ItemListManager::Instance()) batName = items->GetData(getRewardBatNo).name;
  Log("報酬アイテム獲得");
  GetRewardFlg(weekNo, kind, ITEM);
  return true;
}

bool OnlineRankingRewardManager::IsAlreadyGetReward(int weekNo, int rankType, int rewardType) {
  const std::string key = RewardKey(weekNo, rankType, rewardType);
  Log("報酬チェック " + key);
  return Prefs().GetInt(key, 0) == 1;
}

void OnlineRankingRewardManager::GetRewardFlg(int weekNo, int rankType, int rewardType) {
  Prefs().SetInt(RewardKey(weekNo, rankType, rewardType), 1);
  Prefs().Save();
  // Flags of the two weeks before are dropped so that old keys do not pile up: paying week 12
  // removes those of 11 and 10 for the same kind and type.
  DestroyLastWeekKey(RewardKey(weekNo - 1, rankType, rewardType));
  DestroyLastWeekKey(RewardKey(weekNo - 2, rankType, rewardType));
}

void OnlineRankingRewardManager::DestroyLastWeekKey(const std::string& key) {
  if (Prefs().HasKey(key)) Prefs().DeleteKey(key);
}

void OnlineRankingRewardManager::CheckWeeklyAchieve(int rankType, int rankIndex) {
  if (rankType == kWin) {
    OnlineUserData::OpenAchieveType(OnlineUserData::ACHIEVE_TYPE::ONLINE_WEEKLY_WIN, rankIndex);
  } else if (rankType == kScoreRate) {
    OnlineUserData::OpenAchieveType(OnlineUserData::ACHIEVE_TYPE::ONLINE_WEEKLY_SCORE, rankIndex);
  }
  OnlineUserData::SaveNewAchieve();
}

void OnlineRankingRewardManager::OpenDialog() {
  closing_ = false;
  if (!mRewardDialog) return;
  mRewardDialog->SetActive(true);
  mRewardDialog->transform().SetLocalScale({0.01f, 0.01f, 1});
  SetText(rankText.get(), std::to_string(rankNum) + "位");
  SetText(pointText.get(), std::to_string(point) + "P");
  SetText(achieveNameText.get(), achieveName);
  if (achieveNameText) achieveNameText->SetColor(rankNum == 1 ? kKingColor : kWordColor);
  SetText(batNameText.get(), batName);
  PlaceLines();
  ShowItemPicture();
  engine::Tween::ScaleTo(*mRewardDialog, {1, 1, 1})
      .Local()
      .Time(DIALOG_SCALE_TIME)
      .Ease(engine::EaseType::easeOutQuad);
  if (mBackBlock) mBackBlock->SetActive(true);
  // Stays locked through the rest of the chain; EndChain gives it back.
  if (onlineProfile) onlineProfile->Interactable(false);
}

void OnlineRankingRewardManager::PlaceLines() {
  const bool noTitle = achieveName.empty();
  if (achieveAnchor) achieveAnchor->SetActive(!noTitle);
  // The same dialog serves the whole chain, so the anchors are also put back to 0 when a title is
  // shown again.
  SetLocalY(pointAnchor.get(), noTitle ? kPointLineAlone : 0.0f);
  SetLocalY(achieveAnchor.get(), 0.0f);
  SetLocalY(batAnchor.get(), noTitle ? kItemLineAlone : 0.0f);
}

void OnlineRankingRewardManager::ShowItemPicture() {
  const ItemLook look = LookOf(getRewardBatNo);
  // Items outside 17 to 20 have no picture of their own here, so the sprite keeps the one it
  // shows.
  if (look.picture && itemSprite) itemSprite->SetTextureName(look.picture);
  if (itemObj) itemObj->SetTextureName("item_panel_" + std::to_string(look.panel));
}

// The button stays pressable while the dialog shrinks; one press moves the chain on once.
void OnlineRankingRewardManager::CloseDialog() {
  if (closing_ || !mRewardDialog || !mRewardDialog->activeSelf()) return;
  closing_ = true;
  engine::Tween::ScaleTo(*mRewardDialog, {0.01f, 0.01f, 1}, engine::Axes::XY)
      .Local()
      .Time(DIALOG_SCALE_TIME)
      .Ease(engine::EaseType::easeOutQuad);
  if (mBackBlock) mBackBlock->SetActive(false);
  StartRoutine(CloseRoutine());
}

engine::Routine OnlineRankingRewardManager::CloseRoutine() {
  co_await engine::Wait(DIALOG_SCALE_TIME);
  if (mRewardDialog) mRewardDialog->SetActive(false);
  // The places kept at the start go back in; with rankingType already moved on, this either opens
  // the next dialog or ends the chain.
  ShowRewardDialog(rewardRankWin, rewardRankScore);
}

void OnlineRankingRewardManager::OnDestroy() {
  if (!mRewardDialog) return;
  mRewardDialog->transform().SetLocalScale({0.01f, 0.01f, 1});
  mRewardDialog->SetActive(false);
}
