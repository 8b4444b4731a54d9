#include "data/GameDataSetup.h"

#include <fstream>
#include <sstream>

#include "data/catalogue/BallListManager.h"
#include "data/catalogue/BatListManager.h"
#include "data/catalogue/CatalogueLoader.h"
#include "data/catalogue/CatalogueQueries.h"
#include "data/catalogue/DataLoadError.h"
#include "data/catalogue/FormationListManager.h"
#include "data/save/GameSaveData.h"
#include "data/catalogue/ItemListManager.h"
#include "data/school/SchoolData.h"
#include "data/catalogue/StageListManager.h"
#include "data/catalogue/UniformListManager.h"
#include "data/tables/GameDataParams.h"
#include "data/dressing/CharaUniformTemplates.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/core/CAC.h"
#include "framework/core/FrameworkHooks.h"
#include "framework/input/CutomCharacterList.h"

namespace {

template <class T, class Rows>
T* AddManager(engine::GameObject& parent, const char* name, Rows&& rows) {
  return engine::GameObject::Create(name, &parent)->AddComponent<T>(std::forward<Rows>(rows));
}

// What the tournament's uniform change reads and writes: the game mode, both sides' uniforms
// and genders in it, and the opponent's uniform (saved at once).
UniformListManager::TournamentSeam TournamentSeam() {
  using Mode = GameSaveData::MainGameMode;
  return {[] { return GameSaveData::selectMainGameMode == Mode::TOURNAMENT; },
          [](int side) { return SchoolData::GetCommonUniformNo(side); },
          [](int side) { return SchoolData::GetCommonGenderNo(side); },
          [](int uniformNo) { SchoolData::SetUniformNo(0, uniformNo, SchoolTeamStore::DataType::BATTLE_OPPONENT, true); }};
}

}  // namespace

std::string GameDataSetup::LoadCustomFont(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DataLoadError(path, -1, "", "cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  std::string font = text.str();
  while (!font.empty() && (font.back() == '\n' || font.back() == '\r')) font.pop_back();
  std::string problem = CutomCharacterList::FontProblem(font);
  if (!problem.empty()) throw DataLoadError(path, -1, "", "the allowed-character set " + problem);
  return font;
}

void GameDataSetup::InstallHooks() {
  CAC::lookups().ULM = [] { return engine::Ref<UniformListManager>(singleton_detail::FindLive<UniformListManager>()); };
  FrameworkHooks::Get().resetPhysicsGravity = [] {
    if (auto* physics = engine::PhysicsWorld::Current()) physics->SetGravity(GameDataParams::DEF_GRAVITY);
  };
}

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
  RegisterCharaUniformTemplates(templates);
  CatalogueQueries::Connect(uniforms, formations, items, balls, bats);
  uniforms->SetTournamentSeam(TournamentSeam());
  GameSaveData::Start();
}
