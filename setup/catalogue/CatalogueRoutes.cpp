/*
 * Sends the player from a catalogue screen to another scene, with the game mode set first where
 * the target needs one. Check is the question asked beforehand and the Move functions are what its
 * callback may run; they don't ask by themselves. All of them end in Go, which is where the
 * editing flag is cleared.
 */
#include "setup/catalogue/CatalogueRoutes.h"

#include "data/save/GameSaveData.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/screens/SceneManager.h"
#include "setup/common/SetupDialog.h"

namespace catalogue_routes {
namespace {
using Scene = SceneManager::SceneType;
using Mode = GameSaveData::MainGameMode;

void Go(Scene scene) {
  // Cleared before the manager is looked up, so the edit ends even when there is no manager to
  // change the scene.
  GameSaveData::isEditSchoolData = false;
  if (auto manager = SceneManager::Instance()) manager->NextScene(scene);
}

bool SignedUp() { return engine::PreferenceStore::Current().GetInt(DEFINE_SIGN_UP, 0) != 0; }

// Without a sign-up the selected game mode stays as it was, because the early return comes before
// the assignment.
void GoSignedUp(Mode mode, Scene scene) {
  if (!SignedUp()) return Go(Scene::EVENT_SELECT);
  GameSaveData::selectMainGameMode = mode;
  Go(scene);
}
}  // namespace

void Check(std::function<void()> go) {
  if (GameSaveData::isEditSchoolData) setup_dialog::Confirm(setup_dialog::kDiscardEdit, std::move(go));
  else go();
}

void MoveSceneGacha() { Go(Scene::GACHA); }

void MoveSceneOnlineBattle() {
  engine::PreferenceStore::Current().SetInt(DEFINE_OPEN_RANKING, 0);
  GameSaveData::selectMainGameMode = Mode::NETWORK;
  Go(Scene::ONLINE_BATTLE);
}

void MoveSceneTournament() { GoSignedUp(Mode::TOURNAMENT, Scene::TOURNAMENT); }

void MoveSceneRandomMatch() { GoSignedUp(Mode::RANDOM_MATCH, Scene::RANDOM_MATCH); }

void MoveSceneOnlineBattlePlain() { Go(Scene::ONLINE_BATTLE); }

void MoveSceneTournamentPlain() { Go(Scene::TOURNAMENT); }

}  // namespace catalogue_routes
