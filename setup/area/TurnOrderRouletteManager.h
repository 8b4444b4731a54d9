#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "services/ads/LoadingRoulette.h"

// The turn-order roulette of the pre-match loading panel: a strip of items that falls at a
// drawn speed, slows with a cubic ease over nine tenths of the load time, then stops on item 0
// or 1, which decides whether team 0 serves first. The first roulette of an installation always
// lets team 0 start. It sits on the pre-match loading panel, whose every load start calls
// `StartRoulette` with the load time in seconds.
class TurnOrderRouletteManager : public LoadingRoulette {
 public:
  struct RouletteSpeedSeed {
    float min = 1000.0f;
    float max = 1500.0f;
  };
  static constexpr const char* FIRST_PLAY = "FIRST_PLAY";

  void StartRoulette(float _rouletteTime) override;
  void StartRouletteStop();
  int GetStopRouletteNo() const { return stopRouletteNo; }
  void UpdateRouletteSpeed(float _t) { nowRouletteSpeed = (1.0f - _t) * rouletteSpeed; }
  void Update() override;

  bool IsRoulette() const { return isRoulette; }
  bool IsRouletteStop() const { return isRouletteStop; }
  float NowRouletteSpeed() const { return nowRouletteSpeed; }
  int BottomRouletteNo() const { return bottomRouletteNo; }
  float RouletteTime() const { return ROULETTE_TIME; }
  const std::vector<engine::Ref<engine::GameObject>>& RouletteObj() const { return rouletteObj; }

  // Scene data: the item sets for play against the CPU and for two players.
  engine::Ref<engine::GameObject> singleAttackAnchor;
  engine::Ref<engine::GameObject> battleAttackAnchor;
  float ITEM_SPACE = 78.0f;
  RouletteSpeedSeed ROULETTE_SPEED_SEED;

 private:
  void TakeItems(engine::GameObject* shown, engine::GameObject* hidden);
  float ItemY(int _no) const;
  void SetItemY(int _no, float _y);
  // Places every item above the bottom one, in cyclic order.
  void StackAboveBottom();
  // True when the strip has just stopped for good.
  bool StepBottomItem();

  std::vector<engine::Ref<engine::GameObject>> rouletteObj;
  float ROULETTE_TIME = 3.0f;
  float rouletteSpeed = 0.0f;
  float nowRouletteSpeed = 0.0f;
  bool isRoulette = false;
  bool isRouletteStop = false;
  int stopRouletteNo = 0;
  int bottomRouletteNo = 0;
};
