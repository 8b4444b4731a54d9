/*
 * Finds the bat's components on its own object at first use and keeps them for later calls.
 */
#include "data/catalogue/BatData.h"

#include "data/catalogue/BatModel.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

template <class T>
T* BatData::Find(engine::Ref<T>& kept) {
  // Only a found component is kept; a missing one is searched for again on every call.
  if (!kept && attached()) kept.Reset(gameObject().GetComponent<T>());
  return kept.get();
}

engine::CapsuleCollider* BatData::GetCollider() { return Find(collider); }
engine::MeshFilter* BatData::GetMeshFilter() { return Find(meshFilter); }
engine::MeshRenderer* BatData::GetMeshRenderer() { return Find(meshRenderer); }

float BatData::GetBatLength() {
  engine::CapsuleCollider* capsule = GetCollider();
  return capsule ? capsule->height() : length;
}

// Does nothing without a renderer. With one, a colour outside 0 to 2 throws from the array's at().
void BatData::ChangeColor(int _colorType) {
  if (engine::MeshRenderer* renderer = GetMeshRenderer())
    renderer->SetSharedMaterials(BatModel::Materials(GetMaterial(_colorType)));
}
