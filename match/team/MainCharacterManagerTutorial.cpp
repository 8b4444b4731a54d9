// The team control as the tutorial match drives it.
#include "data/save/GameSaveData.h"
#include "match/ball/BallManager.h"
#include "match/character/CharacterCursor.h"
#include "match/character/CharacterScript.h"
#include "match/context/MatchContext.h"
#include "match/referee/MainGameManager.h"
#include "match/team/MainCharacterManager.h"

// Prepares both teams for the tutorial. The teams must be built before the loop below can hide
// their characters, and the reset comes last because it places those characters.
void MainCharacterManager::TutorialInit() {
  isOptionalControl = !GameSaveData::GetCharaControlAssist();
  // Team 0 is the human's and team 1 the computer's.
  isPlayer = {true, false};
  cpuAi.Init();
  // The context gets the address of a member, so the pointer is good only while this manager
  // lives.
  if (context) context->cpu = &cpuAi;
  BuildTeams(TUTORIAL_TEMPLATE_NAME);
  // Only character number 0 of team 0 stays in view. The others exist but are hidden until
  // ShowChara brings them in.
  for (int t = 0; t < 2; ++t)
    for (const auto& chara : charaList[static_cast<std::size_t>(t)])
      if (chara && !(t == 0 && chara->CharaNo() == 0)) chara->ShowCharacter(false);
  // The holder lets go of the ball before it is hidden.
  HaveBallCharaBallRelease();
  if (MatchBall* ball = BM(); ball && ball->GetBall()) ball->GetBall()->Show(false);
  TutorialCharaReset();
}

void MainCharacterManager::TutorialCharaReset() {
  for (int t = 0; t < 2; ++t) {
    CharacterScript* control = controlChara[static_cast<std::size_t>(t)];
    if (CharacterCursor* c = GetCursor(t); c && control && CheckHaveBall(*control)) c->SetArrowPos(true);
    for (int slot = 0; slot < TEAM_CHARA_NUM; ++slot) {
      CharacterScript* chara = GetChara(t, slot);
      if (!chara) continue;
      chara->SetAction(nullptr, true, true);
      // The bench character has its action cleared like the rest, but is neither moved to a
      // formation place nor put in the standing state.
      if (slot == BENCH_SLOT) continue;
      if (engine::GameObject* anchor = chara->GetFormationAnchor()) chara->SettingGameStartPos(anchor->transform().position());
      chara->SetActionState(CharaActionState::STANDARD);
    }
  }
}

void MainCharacterManager::TutorialServeInit(int teamNo) {
  if (MGM()) MGM()->TutorialStartServe(teamNo);
}

void MainCharacterManager::ShowChara(int teamNo, int charaNo) {
  if (CharacterScript* chara = GetChara(teamNo, charaNo)) chara->ShowCharacter(true);
}

// Without `isAll` the controlled character is left as it is: it is not hidden, but not shown
// either.
void MainCharacterManager::HideChara(int teamNo, bool isAll) {
  CharacterScript* control = controlChara[teamNo == 1 ? 1 : 0];
  for (const auto& chara : charaList[teamNo == 1 ? 1 : 0])
    if (chara && (isAll || chara.get() != control)) chara->ShowCharacter(false);
}

void MainCharacterManager::ChangeActionStateAllChara(CharaActionState state, int teamNo) {
  for (int t = 0; t < 2; ++t) {
    if (teamNo != -1 && t != teamNo) continue;
    // A call for both teams (-1) reaches only the court slots, while a call for one team covers
    // its bench as well.
    int slots = teamNo == -1 ? COURT_SLOT_NUM : TEAM_CHARA_NUM;
    for (int slot = 0; slot < slots; ++slot)
      if (CharacterScript* chara = GetChara(t, slot)) chara->SetActionState(state);
  }
}
