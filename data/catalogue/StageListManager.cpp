/*
 * Builds court objects from catalogue rows and reads court data back from loaded templates.
 * RegisterTemplates stores a builder per court; GetStagePref then loads a court through the shelf
 * and keeps a reference to its StageData, while InstantiateObj makes scene copies straight from
 * the engine's registry. Thumbnails, rows and cached references share one index, so their order
 * must stay the same.
 */
#include "data/catalogue/StageListManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"

namespace {

constexpr float kDecorationDistance = 1.35f;  // half-court units from the centre line

engine::GameObject* AddDecoration(engine::GameObject& court, const std::optional<std::string>& name, float z,
                                  const MaterialData& desk) {
  if (!name) return nullptr;
  // One box mesh is shared by all decorations, so changing it for one would change it for the
  // others.
  static const auto box = engine::MeshPrimitives::Box({0.6f, 0.15f, 0.2f});
  engine::GameObject* o = engine::GameObject::Create(*name, &court);
  // The height 0.075 is half of the box's 0.15.
  o->transform().SetLocalPosition({0, 0.075f, z});
  o->AddComponent<engine::MeshFilter>(box);
  o->AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>(*name, desk.subColor));
  return o;
}

void BuildCourt(engine::GameObject& court, const StageData& row) {
  auto* data = court.AddComponent<StageData>(row);
  // The row supplies only names. The references are set on the court's own StageData, so each
  // built court points at its own children.
  data->nearsideObject = AddDecoration(court, row.nearsideObjectName, -kDecorationDistance, row.deskMaterial);
  data->farsideObject = AddDecoration(court, row.farsideObjectName, kDecorationDistance, row.deskMaterial);
}

}  // namespace

StageListManager::StageListManager(StageCatalogueData data)
    : thumbnails(std::move(data.thumbnails)),
      templates_(std::move(data.stages)),
      objListPref(thumbnails.size()) {}

void StageListManager::RegisterTemplates(engine::TemplateRegistry& templates) const {
  for (std::size_t i = 0; i < thumbnails.size() && i < templates_.size(); ++i) {
    // Captured by value, so the builder does not depend on templates_ staying alive.
    StageData row = *templates_[i];
    templates.Register(TemplateName(thumbnails[i]), [row](engine::GameObject& o) { BuildCourt(o, row); });
  }
}

const StageData& StageListManager::GetStagePref(int _no) {
  static const StageData empty;
  if (templates_.empty()) return empty;
  // Courts are read without a guard in the game; a bad number reads court 0 here.
  std::size_t no = static_cast<std::size_t>(Clamp(_no));
  // An unset reference leads to a load through the shelf; a set one skips the look-up.
  if (!objListPref[no]) {
    engine::GameObject* loaded = shelf_.Load(TemplateName(thumbnails[no]));
    objListPref[no].Reset(loaded ? loaded->GetComponent<StageData>() : nullptr);
    if (!objListPref[no]) {
      engine::Log::Write("StageListManager", "Nothing Prefab : " + thumbnails[no].objName);
      // The plain row is not cached, so a later call tries the template again. Its decoration
      // references were not filled by BuildCourt.
      return *templates_[no];
    }
    ++loadCount_;
  }
  return *objListPref[no];
}

const std::string* StageListManager::GetThumbnailSprite(int _no) const {
  // Unlike GetStagePref and InstantiateObj, a bad number is not turned into court 0 here.
  if (_no < 0 || _no >= GetStageNum()) return nullptr;
  return &thumbnails[static_cast<std::size_t>(_no)].thumbnail;
}

engine::GameObject* StageListManager::InstantiateObj(int _no, engine::Vector3 _pos, engine::Quaternion _rot) const {
  engine::Engine* engine = engine::Engine::CurrentOrNull();
  if (!engine || thumbnails.empty()) return nullptr;
  return engine->templates().Instantiate(TemplateName(thumbnails[static_cast<std::size_t>(Clamp(_no))]), _pos, _rot);
}
