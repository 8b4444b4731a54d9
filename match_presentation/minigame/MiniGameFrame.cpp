/*
 * Plays a sound when an object on the ball layer strikes the frame and makes a mini-game ball
 * invalid, so that panels touched later do not score and the controller's wait ends.
 */
#include "match_presentation/minigame/MiniGameFrame.h"

#include "data/tables/GameDataParams.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/CAC.h"
#include "match_presentation/minigame/MiniGameBall.h"

void MiniGameFrame::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject& other = collision.gameObject();
  if (other.layer() != GameDataParams::ConvertLayerNo(GameDataParams::LAYER_BALL)) return;
  if (auto audio = CAC::AM()) audio->SePlay(AudioManager::SE_INDEX::FRAME_HIT);
  if (auto* ball = other.GetComponent<MiniGameBall>()) ball->SetValid(false);
}
