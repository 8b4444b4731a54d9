/*
 * Shows the score panel after a point and flips the scorer's old number over to the new one.
 * ShowAddScoreObj must set the digits before it calls RotAddScore, because SettingDigits puts back
 * the plain sprite names and RotAddScore then adds the gold suffix to them. A coroutine hides the
 * panel after showTime, and a further point while it is up restarts that wait.
 */
#include "match_presentation/display/AddScoreProduction.h"

#include "engine/tween/Tween.h"
#include "match/field/FieldManager.h"

namespace {

constexpr const char* kGold = "_gold";

bool EndsWith(const std::string& text, const std::string& end) {
  // The size test must come first: for a shorter text the subtraction would wrap round and compare
  // would throw.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void SetLocalY(engine::GameObject& object, float degrees) { object.transform().SetLocalEulerAngles({0.0f, degrees, 0.0f}); }

}  // namespace

// Slot 0 is the ones digit and slot 1 the tens: 27 gives (27 % 10) / 1 = 7 and (27 % 100) / 10 =
// 2, so point_7 and point_2.
std::string AddScoreProduction::DigitName(int score, int slot) {
  int power = slot == 0 ? 1 : 10;
  return "point_" + std::to_string((score % (power * 10)) / power);
}

void AddScoreProduction::ShowAddScoreObj(int teamNo, const std::array<std::string, 2>& schoolName,
                                         std::array<int, 2> score) {
  for (int team = 0; team < 2; ++team) {
    if (scoreObj[team].schoolNameText) scoreObj[team].schoolNameText->SetText(schoolName[team]);
  }
  // One score of two digits is enough to shrink both teams' digits and the hyphen, so the sizes
  // stay equal.
  bool small = score[0] >= 10 || score[1] >= 10;
  if (hyphen) hyphen->transform().SetLocalScale(small ? engine::Vector3{SmallCharSize, SmallCharSize, 1.0f} : engine::Vector3::one());
  for (int team = 0; team < 2; ++team) SettingScore(team, score[team], small);
  if (addScoreObj) {
    bool turned = FieldManager::IsMulti() && teamNo == 1;
    // Written on each call, so a half turn from an earlier point does not remain.
    addScoreObj->transform().SetLocalEulerAngles({0.0f, 0.0f, turned ? 180.0f : 0.0f});
    addScoreObj->SetActive(true);
  }
  RotAddScore(teamNo);
  StopRoutine(hideRoutine_);
  hideRoutine_ = StartRoutine(HideAfterShow());
}

void AddScoreProduction::SettingScore(int team, int score, bool small) {
  float scale = small ? SmallCharSize : 1.0f;
  SettingDigits(scoreObj[team].score, score, scale);
  // The old number is taken as one less than the new, and stays at 0 for a team that has no
  // points.
  SettingDigits(scoreObj[team].beforeScore, score > 0 ? score - 1 : 0, scale);
}

void AddScoreProduction::SettingDigits(const std::array<engine::Ref<engine::Sprite>, 2>& digits, int score,
                                       float scale) {
  for (int slot = 0; slot < 2; ++slot) {
    engine::Sprite* digit = digits[slot].get();
    if (!digit) continue;
    bool shown = slot == 0 || score >= 10;
    digit->gameObject().SetActive(shown);
    if (!shown) continue;
    digit->SetSprite(DigitName(score, slot));
    // Two digits move apart by ScoreSpace to each side, the ones to +x and the tens to -x; a
    // single digit stays in the middle.
    float x = score > 9 ? (slot == 0 ? ScoreSpace : -ScoreSpace) : 0.0f;
    digit->transform().SetLocalPosition({x, 0.0f, 0.0f});
    digit->transform().SetLocalScale({scale, scale, 1.0f});
  }
}

void AddScoreProduction::MakeGold(const std::array<engine::Ref<engine::Sprite>, 2>& digits) {
  for (const auto& digit : digits) {
    if (!digit) continue;
    std::string name = digit->currentName();
    // A name that is already gold is left alone, or the suffix would be added twice.
    if (!EndsWith(name, kGold)) digit->SetSprite(name + kGold);
  }
}

void AddScoreProduction::RotAddScore(int teamNo) {
  for (int team = 0; team < 2; ++team) {
    ScoreObj& obj = scoreObj[team];
    bool scorer = team == teamNo;
    if (obj.scoreAnchor) {
      // Tweens left from the previous point must stop before the angles are set, or they would go
      // on turning the anchors.
      engine::Tween::Stop(*obj.scoreAnchor);
      // At 90 degrees the scorer's new number is edge-on and so out of sight until the old one has
      // turned away.
      SetLocalY(*obj.scoreAnchor, scorer ? 90.0f : 0.0f);
    }
    if (obj.beforeScoreAnchor) {
      engine::Tween::Stop(*obj.beforeScoreAnchor);
      obj.beforeScoreAnchor->SetActive(scorer);
      SetLocalY(*obj.beforeScoreAnchor, 0.0f);
    }
  }
  ScoreObj& scorer = scoreObj[teamNo == 1 ? 1 : 0];
  MakeGold(scorer.score);
  // The flag is raised at the end of this method, so on later calls, while it stays set, the old
  // number is gold as well.
  if (isChangeScoreColor) MakeGold(scorer.beforeScore);
  if (scorer.beforeScoreAnchor) {
    engine::Tween::RotateBy(*scorer.beforeScoreAnchor, {0.0f, 90.0f, 0.0f}).Time(0.2f).Ease(engine::EaseType::linear).Local();
  }
  if (scorer.scoreAnchor) {
    // The delay equals the 0.2 seconds the old number takes to turn from 0 to 90, so change both
    // together. The new number then goes from 90 by 270 to 360 and ends facing the front.
    engine::Tween::RotateBy(*scorer.scoreAnchor, {0.0f, 270.0f, 0.0f})
        .Time(0.5f)
        .Delay(0.2f)
        .Ease(engine::EaseType::linear)
        .Local();
  }
  isChangeScoreColor = true;
}

engine::Routine AddScoreProduction::HideAfterShow() {
  co_await engine::Wait(showTime);
  if (addScoreObj) addScoreObj->SetActive(false);
}
