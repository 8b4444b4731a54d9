/*
 * Prepares the templates at Start and looks them up by index or by the object of their first
 * system; a bad index gives null.
 */
#include "tournament/fireworks/FireWorksList.h"

#include "engine/core/GameObject.h"

void FireWorksList::Start() {
  for (const auto& effect : fireWorksList) {
    if (!effect) continue;
    // Init fills the system list the loop below needs.
    effect->Init();
    for (const auto& system : effect->GetParticle()) {
      engine::Transform& t = system->transform();
      // Scale and gravity are multiplied in place, so later clones inherit them; a second run
      // would compound them, 0.5 becoming 0.25.
      t.SetLocalScale(t.localScale() * effectScale);
      system->gravityModifier *= effectScale;
    }
  }
}

FireWorksEffect* FireWorksList::GetFireworks(int _index) const {
  if (_index < 0 || _index >= FireworksTypeNum()) return nullptr;
  return fireWorksList[static_cast<std::size_t>(_index)].get();
}

FireWorksEffect* FireWorksList::GetFireworks(const engine::GameObject* _obj) const {
  for (const auto& effect : fireWorksList) {
    if (effect && effect->GetParticleNum() > 0 && &effect->GetParticle()[0]->gameObject() == _obj) return effect.get();
  }
  return GetFireworks(0);
}

void FireWorksList::FireWorksChange(int no, engine::Color startColor) {
  FireWorksEffect* effect = GetFireworks(no);
  if (!effect) return;
  for (int i = 0; i < effect->GetParticleNum(); ++i) effect->SetColor(i, startColor);
}
