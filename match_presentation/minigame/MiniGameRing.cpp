#include "match_presentation/minigame/MiniGameRing.h"

#include "data/tables/GameDataParams.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "match_presentation/minigame/MiniGameTarget.h"

void MiniGameRing::Start() {
  rigid = gameObject().GetComponent<engine::Rigidbody>();
  defPos = transform().position();
}

void MiniGameRing::OnTriggerEnter(engine::Collider& other) {
  if (!panel || panel->IsHit() || !other.gameObject().CompareTag(GameDataParams::TAG_BALL)) return;
  panel->isHit = true;
  // A board cannot go under itself: a ring that is the board's own child leaves it in place.
  engine::GameObject* parent = gameObject().parent();
  if (parent && parent != &panel->gameObject()) panel->gameObject().SetParent(parent, true);
  panel->PlayHitEffect(panel->transform().position());
}
