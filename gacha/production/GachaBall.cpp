/*
 * Turns contacts into a knock sound and a lasting isDrop flag. Entering the "Field" trigger only
 * makes the ball solid and stops its super effect; the flag is set by a solid hit on the field or
 * by a "CheckCollider" trigger, and nothing here clears it.
 */
#include "gacha/production/GachaBall.h"

#include "data/tables/GameDataParams.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "framework/audio/AudioManager.h"
#include "match_presentation/banners/SuperShootEffect.h"

void GachaBall::Awake() {
  rigid = gameObject().GetComponent<engine::Rigidbody>();
  collider = gameObject().GetComponent<engine::SphereCollider>();
}

void GachaBall::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject& other = collision.gameObject();
  // The signed vertical part is compared, so sideways hits stay silent, as does a vertical value
  // of 1.5.
  if (!other.CompareTag(GameDataParams::TAG_CHARACTER) && collision.relativeVelocity.y > HIT_SOUND_SPEED)
    if (auto audio = AudioManager::Instance())
      audio->SePlay(AudioManager::SE_INDEX::COURT_HIT, false, 0.0f, HIT_SOUND_VOLUME);
  if (other.CompareTag("Field")) isDrop = true;
}

void GachaBall::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  if (object.CompareTag("CheckCollider")) isDrop = true;
  if (!object.CompareTag("Field")) return;
  SetIsTrigger(false);
  if (superEffect) superEffect->Stop();
}

void GachaBall::SetKinematic(bool _value) {
  if (rigid) rigid->SetIsKinematic(_value);
}

void GachaBall::PlayRareAuraEffect() {
  // The sound and the effect start together, after the delay.
  Invoke("DelayRareAuraEffect", RARE_AURA_DELAY, [this] { DelayRareAuraEffect(); });
}

void GachaBall::DelayRareAuraEffect() {
  if (rareEffect) rareEffect->Play();
  if (auto audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::GACHA_RARE_AURA);
}
