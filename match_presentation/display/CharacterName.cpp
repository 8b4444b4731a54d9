/*
 * Keeps a plate's name, countdown and counter consistent with each other, above all the counter's
 * sideways place, which depends on whether the countdown is showing. Init has to run first because
 * it records that place. StartTimeLimit then sets a countdown going, Update runs it down, and
 * FinishTimeLimit cancels it.
 */
#include "match_presentation/display/CharacterName.h"

#include <cstdio>
#include <string>

#include "engine/core/Time.h"

void CharacterName::Init(bool single) {
  isSingle = single;
  if (timeAnchor) {
    engine::Vector3 p = timeAnchor->transform().localPosition();
    timeAnchor->transform().SetLocalPosition({0.0f, p.y, p.z});
  }
  // Read before SetCntX first moves the counter; a later reading could store 0 and lose the
  // offset.
  if (cntAnchor) cntAnchorLocalPosXDef = cntAnchor->transform().localPosition().x;
}

void CharacterName::SetName(const std::string& name) {
  if (charaName) charaName->SetText(name);
}

void CharacterName::SetCnt(int num) {
  if (cntText) cntText->SetText(std::to_string(num));
  // Without a countdown beside it the counter sits in the middle of the plate.
  SetCntX(IsTimeShown() ? cntAnchorLocalPosXDef : 0.0f);
  if (cntAnchor) cntAnchor->SetActive(true);
}

void CharacterName::HideCnt() {
  if (cntAnchor) cntAnchor->SetActive(false);
}

void CharacterName::StartTimeLimit(float _time) {
  time = _time;
  WriteTime();
  SetCntX(cntAnchorLocalPosXDef);
  ShowTime(true);
  isFinishTime = false;
}

void CharacterName::FinishTimeLimit() {
  time = 0.0f;
  WriteTime();
  SetCntX(0.0f);
  ShowTime(false);
  // A cancelled countdown leaves time at 0 too, so this flag is what keeps IsFinishTimeLimit from
  // reporting it as run out.
  isFinishTime = false;
}

void CharacterName::ChangeBackMultiColor() {
  if (!charaNameBack) return;
  engine::Color c = MULTI_BACK_COLOR;
  c.a = charaNameBack->color().a;
  charaNameBack->SetColor(c);
}

void CharacterName::Update() {
  if (!IsTimeShown() || time <= 0.0f) return;
  time -= engine::Time::DeltaTime();
  if (time <= 0.0f) {
    isFinishTime = true;
    // Clamped so that the text written below ends on 0.0 and not on a negative value.
    time = 0.0f;
    ShowTime(false);
    SetCntX(0.0f);
  }
  WriteTime();
}

void CharacterName::ShowTime(bool show) {
  if (timeAnchor) timeAnchor->SetActive(show);
}

void CharacterName::SetCntX(float x) {
  if (!cntAnchor) return;
  engine::Vector3 p = cntAnchor->transform().localPosition();
  cntAnchor->transform().SetLocalPosition({x, p.y, p.z});
}

void CharacterName::WriteTime() {
  if (!timeText) return;
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", time);
  timeText->SetText(text);
}
