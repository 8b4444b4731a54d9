#include "data/catalogue/StageListManager.h"

#include "engine/core/Engine.h"

StageListManager::StageListManager(StageCatalogueData data)
    : thumbnails(std::move(data.thumbnails)),
      templates_(std::move(data.stages)),
      objListPref(thumbnails.size(), nullptr) {}

void StageListManager::RegisterTemplates(engine::TemplateRegistry& templates) const {
  for (std::size_t i = 0; i < thumbnails.size() && i < templates_.size(); ++i) {
    StageData row = *templates_[i];
    templates.Register(TemplateName(thumbnails[i]), [row](engine::GameObject& o) { o.AddComponent<StageData>(row); });
  }
}

const StageData& StageListManager::GetStagePref(int _no) {
  static const StageData empty;
  if (templates_.empty()) return empty;
  // Courts are read without a guard in the game; a bad number reads court 0 here.
  std::size_t no = static_cast<std::size_t>(Clamp(_no));
  if (!objListPref[no]) {
    objListPref[no] = templates_[no].get();
    ++loadCount_;
  }
  return *objListPref[no];
}

const std::string* StageListManager::GetThumbnailSprite(int _no) const {
  if (_no < 0 || _no >= GetStageNum()) return nullptr;
  return &thumbnails[static_cast<std::size_t>(_no)].thumbnail;
}

engine::GameObject* StageListManager::InstantiateObj(int _no, engine::Vector3 _pos, engine::Quaternion _rot) const {
  engine::Engine* engine = engine::Engine::CurrentOrNull();
  if (!engine || thumbnails.empty()) return nullptr;
  return engine->templates().Instantiate(TemplateName(thumbnails[static_cast<std::size_t>(Clamp(_no))]), _pos, _rot);
}
