/*
 * Loads the game's catalogues and turns them into live manager components. LoadAll reads the data
 * first; BuildManagers then moves each group of rows into its own manager, registers the templates
 * and links the managers to the catalogue queries before the save data starts.
 */
#include "data/GameDataSetup.h"

#include "data/catalogue/BallListManager.h"
#include "data/catalogue/BatListManager.h"
#include "data/catalogue/CatalogueLoader.h"
#include "data/catalogue/CatalogueQueries.h"
#include "data/catalogue/FormationListManager.h"
#include "data/save/GameSaveData.h"
#include "data/catalogue/ItemListManager.h"
#include "data/school/SchoolData.h"
#include "data/catalogue/StageListManager.h"
#include "data/catalogue/UniformListManager.h"
#include "data/dressing/CharaUniformTemplates.h"
#include "engine/core/Engine.h"

namespace {

// Creates a child object of parent and hands the rows to the constructor of its component; an
// rvalue is forwarded, so the rows can be moved instead of copied.
template <class T, class Rows>
T* AddManager(engine::GameObject& parent, const char* name, Rows&& rows) {
  return engine::GameObject::Create(name, &parent)->AddComponent<T>(std::forward<Rows>(rows));
}

}  // namespace

std::shared_ptr<CatalogueData> GameDataSetup::LoadAll() {
  auto data = std::make_shared<CatalogueData>(CatalogueLoader::LoadAll());
  // The name lists stay with SchoolData and are not part of the returned data.
  SchoolData::LoadNameList();
  return data;
}

// Takes the rows out of data, so the caller must not expect to find them there afterwards.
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
  RegisterCharaUniformTemplates(templates);
  // Needs the finished managers, so it follows their creation.
  CatalogueQueries::Connect(uniforms, formations, items, balls, bats);
  GameSaveData::Start();
}
