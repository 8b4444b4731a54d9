/*
 * Puts each name plate at its player's place on the interface and hides it when there is nobody to
 * label. Init picks the offsets and team 1's plate from the game mode, and GetCharacterName
 * applies that pick for the other methods, so Init comes first. UpdateNameObj then drives
 * UpdatePlate, which asks the team control for the player in charge and converts the position with
 * WorldToInterface.
 */
#include "match_presentation/display/CharacterNameManager.h"

#include "engine/render/Camera.h"
#include "engine/render/InterfaceCamera.h"
#include "framework/screens/GlobalCameraManager.h"
#include "match/context/MatchContext.h"
#include "match/context/MatchHitter.h"
#include "match/context/MatchTeamControl.h"
#include "match/field/FieldManager.h"
#include "match/referee/MainGameManager.h"

namespace {

constexpr float kMultiOffset = 85.0f;

}  // namespace

void CharacterNameManager::Init() {
  bool multi = FieldManager::IsMulti();
  if (multi) {
    if (CharacterName* own = GetCharacterName(0)) own->ChangeBackMultiColor();
    showPosOffset = {kMultiOffset, kMultiOffset};
    opponentObjNo = 1;
  } else {
    showPosOffset = {60.0f, 90.0f};
    opponentObjNo = 0;
  }
  // Runs after opponentObjNo is set, since GetCharacterName(1) depends on it; team 1's unchosen
  // plate is not initialised.
  for (int team = 0; team < 2; ++team) {
    if (CharacterName* plate = GetCharacterName(team)) plate->Init(!multi);
  }
}

CharacterName* CharacterNameManager::GetCharacterName(int teamNo) const {
  const auto& plates = characterNameList[teamNo == 1 ? 1 : 0].characterName;
  // Any number other than 1 means team 0, and an index beyond the list gives null, which callers
  // have to check.
  std::size_t index = teamNo == 1 ? static_cast<std::size_t>(opponentObjNo) : 0;
  return index < plates.size() ? plates[index].get() : nullptr;
}

void CharacterNameManager::SetCnt(int teamNo, int num) {
  if (CharacterName* plate = GetCharacterName(teamNo)) plate->SetCnt(num);
}

void CharacterNameManager::HideCnt(int teamNo) {
  if (CharacterName* plate = GetCharacterName(teamNo)) plate->HideCnt();
}

void CharacterNameManager::UpdateNameObj() {
  UpdatePlate(0, -showPosOffset[0]);
  bool human = context && context->team && context->team->IsPlayer(1);
  if (human) {
    UpdatePlate(1, showPosOffset[1]);
  } else if (CharacterName* plate = GetCharacterName(1)) {
    // A plate left active from earlier would otherwise stay on screen for a side no human plays.
    plate->gameObject().SetActive(false);
  }
}

bool CharacterNameManager::IsShowPlate(const MatchHitter* chara) const {
  if (!chara || !chara->GetBody().activeInHierarchy()) return false;
  return !(context && context->referee && context->referee->CheckGameState(MainGameManager::GameState::SET_INTERVAL));
}

void CharacterNameManager::UpdatePlate(int teamNo, float offsetY) {
  CharacterName* plate = GetCharacterName(teamNo);
  if (!plate) return;
  const MatchHitter* chara = context && context->team ? context->team->GetControlChara(teamNo) : nullptr;
  bool show = IsShowPlate(chara);
  plate->gameObject().SetActive(show);
  // A hidden plate keeps its last name and position; both are refreshed in the same call that
  // shows it again, so no stale frame appears.
  if (!show) return;
  // The shirt number joins the name once the player reports it.
  plate->SetName(chara->GetCharaName());
  engine::Transform& t = plate->transform();
  engine::Vector3 at = WorldToInterface(context ? context->field : nullptr, chara->GetPos(), t.position().z);
  t.SetPosition({at.x, at.y + offsetY, at.z});
}

// The two cameras share only the screen, so the point goes from the 3D world to screen pixels and
// from there into the interface camera's world. The depth found on the way is dropped in favour of
// `z`. With a camera missing the result is the origin at that depth, not an error.
engine::Vector3 CharacterNameManager::WorldToInterface(const FieldManager* field, engine::Vector3 world, float z) {
  auto cameras = GlobalCameraManager::Instance();
  engine::Camera* camera3d = field ? field->Get3dCamera() : nullptr;
  engine::InterfaceCamera* ui = cameras ? cameras->GetMainCamera<engine::InterfaceCamera>() : nullptr;
  if (!camera3d || !ui || !ui->camera()) return {0.0f, 0.0f, z};
  engine::Vector3 screen = camera3d->WorldToScreenPoint(world);
  engine::Vector3 at = ui->camera()->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  return {at.x, at.y, z};
}
