/*
 * Puts one shared material on a goal's meshes, fades the leading ones through their material's
 * alpha and starts the net's shake, skipping whatever is not set.
 */
#include "match_presentation/othersport/GoalScript.h"

void GoalScript::Init(const std::shared_ptr<engine::Material>& material) {
  for (auto& part : parts)
    if (part) part->SetSharedMaterial(material);
  if (net) net->SetSharedMaterial(material);
}

void GoalScript::SetAlpha(float value) {
  // The second bound lets a goal with fewer than three parts fade without reading past the end.
  for (int i = 0; i < FADING_PARTS && i < static_cast<int>(parts.size()); ++i) {
    engine::MeshRenderer* part = parts[static_cast<std::size_t>(i)].get();
    if (!part || !part->material()) continue;
    engine::Color c = part->material()->color();
    c.a = value;
    part->material()->SetColor(c);
  }
}

engine::Transform* GoalScript::GetParts(int type) const {
  if (type < 0 || type >= static_cast<int>(parts.size()) || !parts[static_cast<std::size_t>(type)]) return nullptr;
  return &parts[static_cast<std::size_t>(type)]->transform();
}

// A shake already under way plays to its end.
void GoalScript::PlayNetAnimation() {
  if (!netAnimation) return;
  // An empty state name counts as not playing, so the first call starts the shake.
  bool playing = !netAnimation->currentState().empty() && !netAnimation->IsFinished();
  if (!playing) netAnimation->Play(NET_SHAKES);
}
