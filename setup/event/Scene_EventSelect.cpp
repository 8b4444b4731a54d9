/*
 * Runs the event menu: it shows the tournament status on entry and turns a button's number into a
 * game mode and a scene. The mode is written to GameSaveData before the scene change is requested.
 * Every way back leads to the title.
 */
#include "setup/event/Scene_EventSelect.h"

#include <string>

#include "backend/CloudNetwork.h"
#include "data/save/GameSaveData.h"
#include "engine/prefs/PreferenceStore.h"
#include "setup/common/SetupDialog.h"

namespace {
using Mode = GameSaveData::MainGameMode;
using Scene = SceneManager::SceneType;

// A missing key reads as 0, so a player without the entry counts as not signed up.
bool IsSignedUp() { return engine::PreferenceStore::Current().GetInt(Scene_EventSelect::DEFINE_SIGN_UP, 0) != 0; }
}  // namespace

void Scene_EventSelect::Show() {
  ShowTournamentData();
  ShowBottomBanner();
}

void Scene_EventSelect::ShowGroup(int _no) {
  for (int i = 0; i < 2; ++i) {
    if (tournamentDataObj[static_cast<std::size_t>(i)]) tournamentDataObj[static_cast<std::size_t>(i)]->SetActive(i == _no);
  }
}

// The cases are tested in order: a player already taking part sees that word whatever the clock
// says, then TournamentType::MAX stands for no tournament now and gives the days-left line, and
// otherwise one is being held.
void Scene_EventSelect::ShowTournamentData() {
  if (GameSaveData::IsTournamentPt()) {
    if (jointText[0]) jointText[0]->SetText("参加中");
    ShowGroup(0);
    return;
  }
  auto network = CloudNetwork::Instance();
  // Without a network object the default DateTime is used, so the status line is still filled in.
  engine::DateTime clock = network ? network->GetClock() : engine::DateTime{};
  if (GameSaveData::CheckNeedTournamentOpponent(clock) == GameSaveData::TournamentType::MAX) {
    if (jointText[1])
      jointText[1]->SetText("開催まであと " + std::to_string(GameSaveData::CheckNextTournamentOpenDays(clock)) + " 日");
    ShowGroup(1);
    return;
  }
  if (jointText[0]) jointText[0]->SetText("開催中");
  ShowGroup(0);
}

// Events 1 and 2 need the sign-up; without it the mode and scene stay as they are and a message
// opens. A number outside 0 to 2 only plays the button sound.
void Scene_EventSelect::ClickEventBtn(int _eventNo) {
  if (!IsActive()) return;
  if (_eventNo == 0) {
    engine::PreferenceStore::Current().SetInt(DEFINE_OPEN_RANKING, 0);
    GameSaveData::SetSelectMainGameMode(Mode::NETWORK);
    MoveScene(Scene::ONLINE_BATTLE);
  } else if (_eventNo == 1 || _eventNo == 2) {
    if (IsSignedUp()) {
      GameSaveData::SetSelectMainGameMode(_eventNo == 1 ? Mode::TOURNAMENT : Mode::RANDOM_MATCH);
      MoveScene(_eventNo == 1 ? Scene::TOURNAMENT : Scene::RANDOM_MATCH);
    } else {
      setup_dialog::Message(SIGN_UP_MESSAGE);
    }
  }
  ButtonSe();
}

void Scene_EventSelect::ClickReturnBtn() {
  if (!IsActive()) return;
  ReturnScene();
  ButtonSe();
}

// Unlike the return button, this path neither tests IsActive nor plays the button sound.
void Scene_EventSelect::LayerEnd(SceneManager::LayerCloseType) { ReturnScene(); }

void Scene_EventSelect::ReturnScene() { MoveScene(Scene::TITLE); }
