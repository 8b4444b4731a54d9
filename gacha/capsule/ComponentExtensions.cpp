/*
 * Flattens an object tree into one list of plain pointers by recursion, each parent ahead of its
 * children.
 */
#include "gacha/capsule/ComponentExtensions.h"

namespace {
void Collect(const engine::GameObject& parent, bool includeInactive, std::vector<engine::GameObject*>& found) {
  for (const auto& child : parent.children()) {
    // Skipping here also drops everything below the child, since the recursion is not entered.
    if (!includeInactive && !child->activeInHierarchy()) continue;
    found.push_back(child.get());
    Collect(*child, includeInactive, found);
  }
}
}  // namespace

std::vector<engine::GameObject*> ComponentExtensions::GetChildren(const engine::Component& self, bool includeInactive) {
  std::vector<engine::GameObject*> found;
  Collect(self.gameObject(), includeInactive, found);
  return found;
}
