/*
 * Drives the match's on-screen information by forwarding each call to the label, sprite or helper
 * that shows it. Init fills in the names, rearranges the layout for two-player or network play,
 * and starts the arrow marks, so the scene references and context must be in place before it.
 * Touch counts go to a shared picture, or to the name plates in a two-player match, while the
 * serve countdown uses the plates in every mode. The screen flash runs on tweens; the warning
 * overlay is a small state machine advanced by its own update call.
 */
#include "match_presentation/display/GameUiManager.h"

#include "data/save/GameSaveData.h"
#include "data/school/SchoolData.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceServices.h"
#include "engine/text/Utf16.h"
#include "engine/tween/Tween.h"
#include "match_presentation/display/CharacterNameManager.h"

namespace {

using Mode = GameSaveData::MainGameMode;

// The score row shows a name without its school type (its last two characters); a name of two
// characters or fewer is shown whole.
std::string WithoutSchoolType(const std::string& name) {
  if (engine::Utf16Length(name) <= 2) return name;
  return SchoolData::ApplyNameType(name, SchoolData::SchoolNameType::INPUT_NAME);
}

void MoveLocalY(engine::GameObject* object, float dy) {
  if (!object) return;
  engine::Vector3 p = object->transform().localPosition();
  object->transform().SetLocalPosition({p.x, p.y + dy, p.z});
}

}  // namespace

bool GameUiManager::IsMulti() { return GameSaveData::CheckSelectMainGameMode(Mode::MULTI); }

bool GameUiManager::IsNotJapanese() { return !engine::DeviceServices::Current().deviceInfo().LanguageIs("ja"); }

// A suffix for sprite names: "text_first_half" becomes "text_first_half_english" unless the device
// language is Japanese.
std::string GameUiManager::LanguageConvertValue() { return IsNotJapanese() ? "_english" : ""; }

void GameUiManager::Init() {
  for (int team = 0; team < 2; ++team) {
    schoolName[team] = SchoolData::GetCommonSchoolName(team, false);
    if (schoolNameText[team]) schoolNameText[team]->SetText(WithoutSchoolType(schoolName[team]));
  }
  if (IsMulti()) SetUpMulti();
  if (GameSaveData::CheckSelectMainGameMode(Mode::NETWORK)) SetUpNetwork();
  // Both teams are cleared because in a two-player match each has a counter on its own plate.
  HideLimitPassCnt(0);
  HideLimitPassCnt(1);
  if (gameType) gameType->SetSprite("text_first_half" + LanguageConvertValue());
  if (charaMarkArrowManager) {
    // Handed over before Init, which asks it which teams are human; without it both marks would
    // count as non-human.
    charaMarkArrowManager->context = context;
    charaMarkArrowManager->Init();
  }
  // The overlay's own alpha becomes the ceiling that UpdateTimeWarningFade scales, so it has to be
  // read before any fading changes it.
  if (timeWarningFade) timeWarningFadeDefAlpha = timeWarningFade->color().a;
}

void GameUiManager::SetUpMulti() {
  if (uiObject && multiUiAnchor) {
    uiObject->SetParent(multiUiAnchor.get(), false);
    // The header's offset from its former parent would push it off the anchor, so it is cleared
    // and the anchor alone decides place and turn.
    uiObject->transform().SetLocalPosition({});
    uiObject->transform().SetLocalEulerAngles({});
  }
  if (pauseBtn && multiUiAnchor) {
    engine::Vector3 anchor = multiUiAnchor->transform().localPosition();
    // The anchor's position is reused with x mirrored: an anchor at (-300, -100) puts the button
    // at local (300, -100). Under an anchor turned by 90 degrees and scaled to 0.8, that is (80,
    // 240) away from it.
    pauseBtn->transform().SetLocalPosition({-anchor.x, anchor.y, pauseBtn->transform().localPosition().z});
    // This is a world angle, not a local one, so the anchor's own quarter turn is not added to it.
    pauseBtn->transform().SetEulerAngles({0.0f, 0.0f, 90.0f});
  }
  for (auto& markObject : playerMark) {
    if (markObject) markObject->SetActive(true);
  }
  MoveLocalY(&gameObject(), -MULTI_SHIFT);
  if (controllerObject) MoveLocalY(controllerObject.get(), -MULTI_SHIFT);
  // The overlay is a child of this object, which has just moved down, so it moves up by the same
  // amount to keep covering the screen.
  if (timeWarningFade) MoveLocalY(&timeWarningFade->gameObject(), MULTI_SHIFT);
}

void GameUiManager::SetUpNetwork() {
  if (pauseBtn) pauseBtn->SetActive(false);
  if (uiObject) {
    engine::Vector3 p = uiObject->transform().localPosition();
    uiObject->transform().SetLocalPosition({0.0f, p.y, p.z});
  }
}

void GameUiManager::TutorialInit() {
  if (uiObject) uiObject->SetActive(false);
  if (charaMarkArrowManager) charaMarkArrowManager->gameObject().SetActive(false);
}

void GameUiManager::UpdateMethod() {
  if (charaMarkArrowManager) charaMarkArrowManager->UpdateMethod();
}

void GameUiManager::UpdateScoreDisplay(int teamNo, int score) {
  if (auto& label = playerScore[teamNo == 1 ? 1 : 0]) label->SetText(std::to_string(score));
}

void GameUiManager::SetSetNo(int setNo) {
  // Set numbers count from 0, so setNo 0 is shown as set 1.
  if (quarterNo) quarterNo->SetText("セット" + std::to_string(setNo + 1));
}

float GameUiManager::PlayAddScoreProduction(int teamNo, std::array<int, 2> score) {
  if (addScoreProduction) addScoreProduction->ShowAddScoreObj(teamNo, schoolName, score);
  // Returned even when there is no scoreboard, so the caller gets the same duration either way.
  return AddScoreProduction::showTime;
}

void GameUiManager::SetLimitPassCnt(int teamNo, int num) {
  if (IsMulti()) {
    if (auto names = CharacterNameManager::Instance()) {
      names->SetCnt(teamNo, num);
      // One side's count is shown at a time: giving team 0 a number removes team 1's, and the
      // reverse.
      names->HideCnt(teamNo == 1 ? 0 : 1);
    }
    return;
  }
  if (limitPassCntTex) limitPassCntTex->SetSprite("text_five_pass_" + std::to_string(num));
  if (limitPassCntAnchor) limitPassCntAnchor->SetActive(true);
}

void GameUiManager::HideLimitPassCnt(int teamNo) {
  // The shared counter belongs to no team, so hiding it for either team removes it.
  if (limitPassCntAnchor) limitPassCntAnchor->SetActive(false);
  if (!IsMulti()) return;
  if (auto names = CharacterNameManager::Instance()) names->HideCnt(teamNo);
}

void GameUiManager::StartTimeLimit(int teamNo, float time) {
  auto names = CharacterNameManager::Instance();
  if (CharacterName* plate = names ? names->GetCharacterName(teamNo) : nullptr) plate->StartTimeLimit(time);
}

void GameUiManager::FinishTimeLimit(int teamNo) {
  auto names = CharacterNameManager::Instance();
  if (CharacterName* plate = names ? names->GetCharacterName(teamNo) : nullptr) plate->FinishTimeLimit();
}

bool GameUiManager::IsTimeLimitFinish(int teamNo) const {
  auto names = CharacterNameManager::Instance();
  CharacterName* plate = names ? names->GetCharacterName(teamNo) : nullptr;
  // Without a plate the limit never counts as finished, so a caller polling this must not depend
  // on it alone.
  return plate && plate->IsFinishTimeLimit();
}

void GameUiManager::SetFadeAlpha(engine::Sprite& sprite, float alpha) {
  engine::Color c = sprite.color();
  c.a = alpha;
  sprite.SetColor(c);
}

// Flashes the fade picture up to full alpha and back in `time` seconds after `delay`. The two
// tweens are queued together and meet in the middle: with time 0.4 and delay 0.1, the rise runs
// from 0.1 to 0.3 and the fall from 0.3 to 0.5. Red, green and blue stay as they were.
void GameUiManager::Fade(float time, float delay) {
  if (!fade) return;
  engine::Sprite& sprite = *fade;
  SetFadeAlpha(sprite, 0.0f);
  sprite.gameObject().SetActive(true);
  engine::Ref<engine::Sprite> target(sprite);
  // The tweens can outlive the sprite, so the callbacks hold a Ref and test it on each use.
  auto get = [target] { return target ? target->color() : engine::Color{}; };
  auto set = [target](engine::Color c) {
    if (target) target->SetColor(c);
  };
  engine::Color full = sprite.color();
  full.a = 1.0f;
  engine::Color clear = full;
  clear.a = 0.0f;
  engine::Tween::ColorTo(sprite.gameObject(), get, set, full).Time(time / 2).Delay(delay).Ease(engine::EaseType::easeOutCubic);
  engine::Tween::ColorTo(sprite.gameObject(), get, set, clear)
      .Time(time / 2)
      .Delay(time / 2 + delay)
      .Ease(engine::EaseType::easeOutCubic)
      .OnComplete([this, target] {
        if (target) SetFadeAlpha(*target, 0.0f);
      });
}

void GameUiManager::StartTimeWarningFade() {
  isTimeWarningFade = true;
  timeWarningFadeState = TimeWarningFadeState::FADE_IN;
}

void GameUiManager::StopTimeWarningFade() {
  isTimeWarningFade = false;
  // STOP lets the level sink from wherever it is, so the overlay does not vanish abruptly.
  timeWarningFadeState = TimeWarningFadeState::STOP;
}

// The level rises to 1 and falls to the minimum while the warning is on; once stopped it falls
// to 0 and rests.
void GameUiManager::UpdateTimeWarningFade() {
  // A full rise from 0 to 1 takes TIME_WARNING_FADE_TIME, half a second; later rises start at 0.35
  // and need 0.325 seconds.
  float step = engine::Time::DeltaTime() / TIME_WARNING_FADE_TIME;
  switch (timeWarningFadeState) {
    case TimeWarningFadeState::FADE_IN:
      timeWarningFadeTime = std::min(timeWarningFadeTime + step, 1.0f);
      if (timeWarningFadeTime >= 1.0f) timeWarningFadeState = TimeWarningFadeState::FADE_OUT;
      break;
    case TimeWarningFadeState::FADE_OUT:
      timeWarningFadeTime = std::max(timeWarningFadeTime - step, timeWarningFadeMinAlpha);
      if (timeWarningFadeTime <= timeWarningFadeMinAlpha && isTimeWarningFade) timeWarningFadeState = TimeWarningFadeState::FADE_IN;
      break;
    case TimeWarningFadeState::STOP:
      timeWarningFadeTime = std::max(timeWarningFadeTime - step, 0.0f);
      if (timeWarningFadeTime <= 0.0f) timeWarningFadeState = TimeWarningFadeState::NONE;
      break;
    case TimeWarningFadeState::NONE:
      break;
  }
  // The level is a fraction of the original alpha: with 0.4 as the original, the 0.35 minimum is
  // drawn at 0.14.
  if (timeWarningFade) SetFadeAlpha(*timeWarningFade, timeWarningFadeTime * timeWarningFadeDefAlpha);
}

void GameUiManager::ChangeTimeBackType(bool additionalTime) {
  if (timeBack && !additionalTime) timeBack->SetSprite("play_time_back");
}
