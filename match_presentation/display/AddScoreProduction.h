#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/Sprite.h"

// The scoreboard shown at every point: both set scores, the scorer's previous number turning
// edge-on and its new one turning in, in gold; it hides itself after `showTime`.
class AddScoreProduction : public engine::Component {
 public:
  static constexpr float ScoreSpace = 73.5f;
  static constexpr float SmallCharSize = 0.775f;
  static constexpr float showTime = 1.65f;

  struct ScoreObj {
    engine::Ref<engine::RichLabel> schoolNameText;
    engine::Ref<engine::GameObject> scoreAnchor;
    // Ones digit first.
    std::array<engine::Ref<engine::Sprite>, 2> score;
    engine::Ref<engine::GameObject> beforeScoreAnchor;
    std::array<engine::Ref<engine::Sprite>, 2> beforeScore;
  };

  // Scene data.
  std::array<ScoreObj, 2> scoreObj;
  engine::Ref<engine::GameObject> addScoreObj;
  engine::Ref<engine::Sprite> hyphen;
  bool isChangeScoreColor = false;

  void ShowAddScoreObj(int teamNo, const std::array<std::string, 2>& schoolName, std::array<int, 2> score);

  // The picture a digit slot shows for a score ("point_" and the digit).
  static std::string DigitName(int score, int slot);

 private:
  void SettingScore(int team, int score, bool small);
  static void SettingDigits(const std::array<engine::Ref<engine::Sprite>, 2>& digits, int score, float scale);
  void RotAddScore(int teamNo);
  static void MakeGold(const std::array<engine::Ref<engine::Sprite>, 2>& digits);
  engine::Routine HideAfterShow();
  engine::RoutineHandle hideRoutine_;
};
