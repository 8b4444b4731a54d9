/*
 * Tracks the ball's motion each frame and turns its contacts into two flags: valid, which lets
 * panels score, and hit, which records a target contact. The controller's routine ends the play on
 * either a hit or a lost validity.
 */
#include "match_presentation/minigame/MiniGameBall.h"

#include "data/tables/GameDataParams.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/CAC.h"
#include "match/ball/BallManager.h"

namespace {
using SE = AudioManager::SE_INDEX;
void PlayEffect(SE se, float volume = 1.0f) {
  if (auto audio = CAC::AM()) audio->SePlay(se, false, 0.0f, volume);
}
}  // namespace

void MiniGameBall::Update() {
  // The old position must be saved before the new one is read, as GetMoveVec returns their
  // difference.
  prevPos = nowPos;
  nowPos = transform().position();
  CheckOverlap();
  UpdateShadow();
  if (dropPos && manager) dropPos->transform().SetPosition(manager->GetBallDropPrediPos());
}

void MiniGameBall::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject& other = collision.gameObject();
  if (other.CompareTag(GameDataParams::TAG_CHARACTER)) return;
  PlayEffect(SE::COURT_HIT, 0.5f);
  if (other.CompareTag(GameDataParams::TAG_MINIGAME_TARGET)) {
    PlayEffect(SE::PANEL_HIT);
    // A target hit leaves the ball valid, since the panel scores only a valid ball.
    isHit_ = true;
  } else if (other.CompareTag(GameDataParams::TAG_FIELD)) {
    isValid_ = false;
  }
}

void MiniGameBall::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag(GameDataParams::TAG_CHECK_COLLIDER)) isValid_ = false;
}
