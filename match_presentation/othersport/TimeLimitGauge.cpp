/*
 * Counts a limit down and shows the remainder as the bar's horizontal scale. TimeStart arms it and
 * Finish disarms and hides it. Running out does not disarm it: IsFinish keeps answering true for
 * the given team until Finish or another TimeStart.
 */
#include "match_presentation/othersport/TimeLimitGauge.h"

#include <algorithm>

#include "engine/core/Time.h"

void TimeLimitGauge::TimeStart(TIME_LIMIT_TYPE type, int team, float seconds) {
  timeLimitType = type;
  teamNo = team;
  timeLimit = timeLimitNow = seconds;
  isEffective = true;
  isFinish = false;
  if (obj) obj->SetActive(true);
}

void TimeLimitGauge::Finish() {
  isEffective = false;
  if (obj) obj->SetActive(false);
}

void TimeLimitGauge::Update() {
  if (!isEffective) return;
  if (!isFinish) {
    timeLimitNow = std::max(0.0f, timeLimitNow - engine::Time::DeltaTime());
    isFinish = timeLimitNow <= 0.0f;
  }
  if (gauge) {
    // A limit of zero would divide by zero, so it shows an empty bar.
    float rest = timeLimit > 0.0f ? timeLimitNow / timeLimit : 0.0f;
    engine::Vector3 s = gauge->transform().localScale();
    gauge->transform().SetLocalScale({rest, s.y, s.z});
  }
  FollowHolder();
}

// Shown over the holder; outside two-player matches only over the first side's players.
void TimeLimitGauge::FollowHolder() {
  // With no callback set, or nobody holding the ball, the bar is hidden while the countdown goes
  // on.
  auto holder = holderOnScreen ? holderOnScreen() : std::nullopt;
  bool show = holder && (isTwoPlayer || holder->first == 0);
  if (obj) obj->SetActive(show);
  if (!show) return;
  charaPos = holder->second;
  float offset = showPosOffset[holder->first == 1 ? 1 : 0];
  if (obj) obj->transform().SetPosition({charaPos.x, charaPos.y + offset, charaPos.z});
}
