/*
 * Creates child objects for the online builders, each placed in its parent's local space. Text
 * labels are handed on to TitleWidgets, while text meshes and model anchors are assembled here
 * from a new game object.
 */
#include "online/OnlineBuildParts.h"

#include "engine/sprite/RichLabel.h"
#include "engine/sprite/TextMesh.h"
#include "framework/widgets/TitleWidgets.h"

namespace online_build {

engine::RichLabel* Label(engine::GameObject& parent, const std::string& name, const std::string& text, int size,
                         engine::Vector3 at, int order, engine::Color color) {
  return TitleWidgets::Label(parent, name, text, size, at, order, color);
}

// Position goes on the object and the text settings on the component; no text is set, so the
// caller fills it in through the returned mesh.
engine::TextMesh* Mesh(engine::GameObject& parent, const std::string& name, int size, engine::Vector3 at, int order,
                       engine::Color color) {
  auto* object = engine::GameObject::Create(name, &parent);
  object->transform().SetLocalPosition(at);
  auto* mesh = object->AddComponent<engine::TextMesh>();
  mesh->SetCharacterSize(10.0f);
  mesh->SetFontSize(size);
  mesh->SetColor(color);
  mesh->SetSortingOrder(order);
  return mesh;
}

engine::GameObject* Anchor(engine::GameObject& parent, const std::string& name, engine::Vector3 at, float scale) {
  auto* anchor = engine::GameObject::Create(name, &parent);
  anchor->transform().SetLocalPosition(at);
  // The same factor on the three axes keeps a model's proportions.
  anchor->transform().SetLocalScale({scale, scale, scale});
  return anchor;
}

}  // namespace online_build
