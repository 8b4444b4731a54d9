/*
 * Moves the strip by lowering the bottom item and stacking the others above it; an item that has
 * fallen one spacing goes back on top. StartRoulette takes the item set for the game mode and
 * starts a tween that slows the fall. The tween's end calls StartRouletteStop, which draws and
 * saves the result, and Update lets the strip fall on until the drawn item is the bottom one.
 */
#include "setup/area/TurnOrderRouletteManager.h"

#include <algorithm>

#include "data/save/GameSaveData.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/TweenSystem.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/CAC.h"

namespace {
using Mode = GameSaveData::MainGameMode;

constexpr float kSlowingShare = 0.9f;
constexpr float kStepLimitPerSpeed = 0.015f;
constexpr float kTickStart = 0.073f;
constexpr float kTickVolume = 0.5f;

bool IsSingleSet() {
  return GameSaveData::CheckSelectMainGameMode(Mode::SINGLE) || GameSaveData::CheckSelectMainGameMode(Mode::TOURNAMENT) ||
         GameSaveData::CheckSelectMainGameMode(Mode::NETWORK);
}

void SetChildrenActive(engine::GameObject* group, bool active) {
  if (!group) return;
  for (const auto& child : group->children()) child->SetActive(active);
}
}  // namespace

void TurnOrderRouletteManager::StartRoulette(float _rouletteTime) {
  ROULETTE_TIME = _rouletteTime;
  rouletteSpeed = engine::Random::Range(ROULETTE_SPEED_SEED.min, ROULETTE_SPEED_SEED.max);
  if (IsSingleSet()) {
    TakeItems(singleAttackAnchor.get(), battleAttackAnchor.get());
  } else {
    TakeItems(battleAttackAnchor.get(), singleAttackAnchor.get());
  }
  for (int i = 0; i < static_cast<int>(rouletteObj.size()); ++i) SetItemY(i, ITEM_SPACE * static_cast<float>(i));
  isRoulette = true;
  isRouletteStop = false;
  auto& tweens = engine::TweenSystem::Of(gameObject().engine());
  // A tween left from an earlier load would go on writing the speed and could end this roulette
  // early.
  tweens.Stop(gameObject());
  engine::Ref<TurnOrderRouletteManager> self(this);
  // The value ends at 0.9, not 1, so a tenth of the speed remains to carry the strip to its stop:
  // a 6 s load at speed 1200 slows over 5.4 s to 120 units a second.
  tweens.ValueTo(&gameObject(), 0.0f, kSlowingShare, [self](float t) {
         if (self) self->UpdateRouletteSpeed(t);
       })
      .Time(kSlowingShare * ROULETTE_TIME)
      .Ease(engine::EaseType::easeOutCubic)
      .OnComplete([self] {
        if (self) self->StartRouletteStop();
      });
  bottomRouletteNo = 0;
}

void TurnOrderRouletteManager::TakeItems(engine::GameObject* shown, engine::GameObject* hidden) {
  rouletteObj.clear();
  SetChildrenActive(hidden, false);
  SetChildrenActive(shown, true);
  if (!shown) return;
  for (const auto& child : shown->children()) rouletteObj.emplace_back(child.get());
}

void TurnOrderRouletteManager::StartRouletteStop() {
  isRouletteStop = true;
  auto& prefs = engine::PreferenceStore::Current();
  if (prefs.GetInt(FIRST_PLAY, 0) != 0) {
    stopRouletteNo = engine::Random::Range(0, 2);
  } else {
    stopRouletteNo = 0;
    prefs.SetInt(FIRST_PLAY, 1);
  }
  // Saved as soon as the item is drawn, before the strip comes to rest on it.
  GameSaveData::SetFirstPlayerFirstAttack(stopRouletteNo == 0);
}

float TurnOrderRouletteManager::ItemY(int _no) const {
  const auto& item = rouletteObj[static_cast<std::size_t>(_no)];
  return item ? item->transform().localPosition().y : 0.0f;
}

void TurnOrderRouletteManager::SetItemY(int _no, float _y) {
  const auto& item = rouletteObj[static_cast<std::size_t>(_no)];
  if (!item) return;
  engine::Vector3 at = item->transform().localPosition();
  item->transform().SetLocalPosition({at.x, _y, at.z});
}

void TurnOrderRouletteManager::StackAboveBottom() {
  int count = static_cast<int>(rouletteObj.size());
  float bottomY = ItemY(bottomRouletteNo);
  // With three items and item 1 at the bottom at -30, item 2 goes to 48 and item 0 to 126.
  for (int i = 1; i < count; ++i) SetItemY((bottomRouletteNo + i) % count, bottomY + ITEM_SPACE * static_cast<float>(i));
}

bool TurnOrderRouletteManager::StepBottomItem() {
  int count = static_cast<int>(rouletteObj.size());
  if (ItemY(bottomRouletteNo) > -ITEM_SPACE) return false;
  if (auto audio = CAC::AM()) audio->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON, false, kTickStart, kTickVolume);
  // The item before the bottom one in cyclic order is the top one. With two items at -80 and -2,
  // the first goes to 76, so the overshoot is kept.
  int before = (bottomRouletteNo + count - 1) % count;
  SetItemY(bottomRouletteNo, ItemY(before) + ITEM_SPACE);
  bottomRouletteNo = (bottomRouletteNo + 1) % count;
  if (!isRouletteStop || bottomRouletteNo != stopRouletteNo) return false;
  isRoulette = false;
  // The new bottom item is at 0 or a little below, so the stop is a small snap.
  SetItemY(bottomRouletteNo, 0.0f);
  StackAboveBottom();
  return true;
}

void TurnOrderRouletteManager::Update() {
  if (!isRoulette || rouletteObj.empty()) return;
  if (StepBottomItem()) return;
  // At most 1500 * 0.015 = 22.5 units a frame by default, well under the spacing of 78, because
  // StepBottomItem moves up one item a frame. A long frame slows the strip instead of skipping
  // items.
  float step = std::min(nowRouletteSpeed * engine::Time::DeltaTime(), ROULETTE_SPEED_SEED.max * kStepLimitPerSpeed);
  SetItemY(bottomRouletteNo, ItemY(bottomRouletteNo) - step);
  StackAboveBottom();
}
