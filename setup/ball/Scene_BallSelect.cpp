/*
 * Drives the ball choice through the saved setting: a tap goes from the button to ClickSelectBtn
 * and SelectObj, which updates the preview, the save and the frame. ResetData notes the saved
 * ball, and ReturnScene writes it back: entering with ball 2, tapping 5 and returning leaves 2,
 * while deciding keeps 5.
 */
#include "setup/ball/Scene_BallSelect.h"

#include <string>

#include "data/catalogue/BallListManager.h"
#include "data/save/GameSaveData.h"
#include "setup/catalogue/CatalogueRoutes.h"
#include "setup/common/Catalogues.h"
#include "setup/common/SetupDialog.h"

namespace {
using Scene = SceneManager::SceneType;
constexpr float kOnlineButtonTextSize = 6.5f;
constexpr float kTournamentButtonTextSize = 5.75f;

int ModeNo() { return static_cast<int>(GameSaveData::selectMainGameMode); }
}  // namespace

int Scene_BallSelect::GetSelectNo() { return GameSaveData::GetSelectBallNo(ModeNo()); }

void Scene_BallSelect::SetSelectNo(int _no) { GameSaveData::SetSelectBallNo(_no, ModeNo(), true); }

void Scene_BallSelect::ResetData() {
  ballNoBuf = GetSelectNo();
  if (ballSelectManager) ballSelectManager->SetNo(ballNoBuf, ballNoBuf);
  // Before the grid is built there is no button to frame.
  if (IsGridBuilt()) MoveFrameTo(ballNoBuf);
}

std::vector<int> Scene_BallSelect::GridOrder() {
  BallListManager* balls = catalogues::Balls();
  // Without a catalogue the grid order is empty.
  return balls ? balls->GetSelectOrder() : std::vector<int>{};
}

void Scene_BallSelect::SetUpButton(CatalogueSelectBtn& _button, int _btnNo, int _no) {
  // The cast is unchecked and relies on the grid's template adding a BallSelectBtn. The callback
  // holds a bare this, so the buttons must not call it after the screen is gone.
  static_cast<BallSelectBtn&>(_button).SetData(_btnNo, _no, [this](int b, int n) { ClickSelectBtn(b, n); }, true);
}

// Every button reports unlocked, so a tap always selects.
void Scene_BallSelect::ClickSelectBtn(int _no, int _uniformNo) {
  if (!CanTap()) return;
  SelectObj(_no, _uniformNo, true);
  ButtonSe();
}

// Takes two numbers that can differ: the grid position moves the frame, the ball number goes to
// the preview and the save.
void Scene_BallSelect::SelectObj(int _no, int _uniformNo, bool) {
  if (ballSelectManager) ballSelectManager->SetNo(_uniformNo, ballNoBuf);
  SetSelectNo(_uniformNo);
  MoveFrameToButton(_no);
}

void Scene_BallSelect::ClickDecisionBtn() {
  if (!IsActive()) return;
  // A failed check keeps the screen open and shows the message, without the button sound.
  if (!CheckUnlockRacket(GetSelectNo())) return OpenDialogSeleCanNotUseRacket();
  MoveScene(Scene::GAME_SETTING);
  ButtonSe();
}

void Scene_BallSelect::OpenDialogSeleCanNotUseRacket() { setup_dialog::Message(kLockedText); }

// Kept with the screen; no tap reaches it while every ball is unlocked. Its routes go without
// asking.
void Scene_BallSelect::OpenUnlockRouteDialog(int _ballNo) {
  // The first table with a text for the number decides the route; a number in neither table gets
  // the gacha route.
  if (auto text = GameDataParams::UNIFORM_UNLOCK_DESC.TryGet(_ballNo))
    return setup_dialog::Route(std::string(*text), "全国遠征へ", catalogue_routes::MoveSceneOnlineBattle,
                               kOnlineButtonTextSize);
  if (auto text = GameDataParams::UNIFORM_TOURNAMENT_UNLOCK_DESC.TryGet(_ballNo))
    return setup_dialog::Route(std::string(*text), "トーナメント", catalogue_routes::MoveSceneTournament,
                               kTournamentButtonTextSize);
  setup_dialog::Route(setup_dialog::kGachaUnlock, "ガチャへ", catalogue_routes::MoveSceneGacha);
}

void Scene_BallSelect::ReturnScene() {
  SetSelectNo(ballNoBuf);
  MoveScene(Scene::GAME_SETTING);
}

void Scene_BallSelect::StartCallBack() {
  StartMainGame();
}
