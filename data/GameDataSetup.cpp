#include "data/GameDataSetup.h"

#include "data/BallListManager.h"
#include "data/BatListManager.h"
#include "data/CatalogueLoader.h"
#include "data/CatalogueQueries.h"
#include "data/FormationListManager.h"
#include "data/GameSaveData.h"
#include "data/ItemListManager.h"
#include "data/SchoolData.h"
#include "data/StageListManager.h"
#include "data/UniformListManager.h"
#include "engine/core/Engine.h"

namespace {

template <class T, class Rows>
T* AddManager(engine::GameObject& parent, const char* name, Rows&& rows) {
  return engine::GameObject::Create(name, &parent)->AddComponent<T>(std::forward<Rows>(rows));
}

}  // namespace

std::shared_ptr<CatalogueData> GameDataSetup::LoadAll() {
  auto data = std::make_shared<CatalogueData>(CatalogueLoader::LoadAll());
  SchoolData::LoadNameList();
  return data;
}

void GameDataSetup::BuildManagers(engine::GameObject& parent, CatalogueData&& data) {
  auto* uniforms = AddManager<UniformListManager>(parent, "UniformListManager", std::move(data.uniform));
  auto* balls = AddManager<BallListManager>(parent, "BallListManager", std::move(data.balls));
  auto* formations = AddManager<FormationListManager>(parent, "FormationListManager", std::move(data.formations));
  auto* items = AddManager<ItemListManager>(parent, "ItemListManager", std::move(data.items));
  auto* stages = AddManager<StageListManager>(parent, "StageListManager", std::move(data.stage));
  auto* bats = AddManager<BatListManager>(parent, "BatListManager", std::move(data.bats));
  engine::TemplateRegistry& templates = parent.engine().templates();
  items->RegisterTemplates(templates);
  stages->RegisterTemplates(templates);
  bats->RegisterTemplates(templates);
  CatalogueQueries::Connect(uniforms, formations, items, balls, bats);
  GameSaveData::Start();
}
