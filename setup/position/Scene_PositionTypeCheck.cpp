/*
 * Lets the user swap two players between the slots of the chosen formation. It works on
 * nowCharaData, a copy of the school edit buffer, and only ClickReturnBtn writes the copy back. A
 * marker belongs to its slot for good: an exchange swaps the records and then animates the markers
 * so that the players seem to change places. While that runs, isCanChangePlayer blocks further
 * taps, and OnCompleteMovePlayer releases it.
 */
#include "setup/position/Scene_PositionTypeCheck.h"

#include <memory>
#include <string>
#include <utility>

#include "data/catalogue/FormationListManager.h"
#include "data/save/GameSaveData.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "setup/common/Catalogues.h"

namespace {
using Position = GameDataParams::PositionType;
constexpr engine::Vector3 kFrameOffset{0, 0, 2};
}  // namespace

void Scene_PositionTypeCheck::Show() {
  ResetData();
  ShowBottomBanner();
}

// Starts over from the edit buffer, so exchanges not yet written back are dropped. ShowField reads
// the same buffer, which keeps the markers and nowCharaData in step.
void Scene_PositionTypeCheck::ResetData() {
  ShowField();
  for (int i = 0; i < PLAYER_NUM; ++i) {
    const auto& record = GameSaveData::schoolEditSelectCharaData[i];
    // An empty slot becomes a default record, so the exchange code never has to deal with a
    // missing one.
    nowCharaData[i] = record ? *record : SchoolTeamStore::CharacterData{};
  }
  for (auto& frame : selectFrame)
    if (frame) frame->SetActive(false);
  selectPlayerNo = -1;
  isCanChangePlayer = true;
}

GameDataParams::PositionType Scene_PositionTypeCheck::SlotType(int _slot) const {
  FormationListManager* formations = catalogues::Formations();
  return formations ? formations->GetPosType(GameSaveData::schoolEditSelectFormationNo, _slot) : Position::BR;
}

// Marker and slot are separate arguments because, during an exchange, a marker briefly wears the
// picture of the other slot.
void Scene_PositionTypeCheck::SetPicture(int _marker, int _slot) {
  PositionCheckPlayerData* marker = playerObj[_marker].get();
  if (marker && marker->playerTex)
    marker->playerTex->SetSprite(GameDataParams::PositionTypeTexName[static_cast<int>(SlotType(_slot))][0]);
}

void Scene_PositionTypeCheck::ShowRecord(int _marker, const SchoolTeamStore::CharacterData& _record) {
  PositionCheckPlayerData* marker = playerObj[_marker].get();
  if (!marker) return;
  if (marker->nameText) marker->nameText->SetText(_record.name);
  if (marker->uniformNumberText) marker->uniformNumberText->SetText(std::to_string(_record.uniformNumber));
}

void Scene_PositionTypeCheck::ShowField() {
  FormationListManager* formations = catalogues::Formations();
  if (!formations || !fieldLowerLeftAnchor || !fieldUpperRightAnchor) return;
  const auto& entries = formations->GetPlayerData(GameSaveData::schoolEditSelectFormationNo);
  engine::Vector3 ll = fieldLowerLeftAnchor->transform().position();
  engine::Vector3 ur = fieldUpperRightAnchor->transform().position();
  for (int i = 0; i < PLAYER_NUM; ++i) {
    PositionCheckPlayerData* marker = playerObj[i].get();
    if (!marker) continue;
    const PlayerData& entry = entries[i];
    SetPicture(i, i);
    if (marker->nameText && marker->nameText->gameObject().parent()) {
      if (auto* plate = marker->nameText->gameObject().parent()->GetComponent<engine::Sprite>())
        plate->SetColor(nameBackColor[static_cast<int>(entry.posType)]);
    }
    engine::Transform& t = marker->transform();
    // The height is doubled because the second anchor marks the value 0.5. With the template's
    // anchors at 230 and -70, a value of 0.25 gives 230 - 300 * 0.25 * 2 = 80. The marker keeps
    // its own depth.
    engine::Vector3 place{ll.x + (ur.x - ll.x) * entry.pos.x, ll.y + (ur.y - ll.y) * entry.pos.y * 2.0f,
                          t.position().z};
    // The libero ignores the formation's coordinates whenever its anchor is set.
    if (entry.posType == Position::LIBERO && liberoAnchor) place = liberoAnchor->transform().position();
    t.SetPosition(place);
    const auto& record = GameSaveData::schoolEditSelectCharaData[i];
    ShowRecord(i, record ? *record : SchoolTeamStore::CharacterData{});
  }
}

void Scene_PositionTypeCheck::ShowFrame(int _frame, int _marker) {
  engine::GameObject* frame = selectFrame[_frame].get();
  if (!frame || !playerObj[_marker]) return;
  // As a child of the marker, the frame travels along during the exchange.
  frame->SetParent(&playerObj[_marker]->gameObject(), false);
  frame->transform().SetLocalPosition(kFrameOffset);
  frame->SetActive(true);
}

// Answers whatever layer is on top; only a running exchange holds it back.
void Scene_PositionTypeCheck::ClickPlayer(int _no) {
  if (!isCanChangePlayer || _no < 0 || _no >= PLAYER_NUM) return;
  // A first tap only marks a player, a second on the same marker takes the mark back, and a second
  // on another marker starts the exchange.
  if (selectPlayerNo < 0) {
    selectPlayerNo = _no;
    ShowFrame(0, _no);
    return;
  }
  if (selectPlayerNo == _no) {
    selectPlayerNo = -1;
    if (selectFrame[0]) selectFrame[0]->SetActive(false);
    return;
  }
  int s = selectPlayerNo;
  // Only the records change slots. Each marker then jumps to the other's place and takes on the
  // other slot's picture, name and number, so each place still shows the same player, and from
  // there it slides home. For slots 1 and 4, marker 1 starts at place 4 showing player 4 and ends
  // at place 1, still showing player 4.
  std::swap(nowCharaData[s], nowCharaData[_no]);
  engine::Transform& a = playerObj[s]->transform();
  engine::Transform& b = playerObj[_no]->transform();
  // Both places are copied before either marker moves; reading the second one after the first move
  // would give the same place twice.
  engine::Vector3 aPlace = a.localPosition();
  engine::Vector3 bPlace = b.localPosition();
  a.SetLocalPosition(bPlace);
  b.SetLocalPosition(aPlace);
  SetPicture(s, _no);
  SetPicture(_no, s);
  ShowRecord(s, nowCharaData[s]);
  ShowRecord(_no, nowCharaData[_no]);
  // Partway through, each marker changes to the picture of its own slot, since the player now
  // takes that position.
  Invoke("SwapPicturesBack", PICTURE_SWAP_TIME, [this, s, _no] {
    SetPicture(s, s);
    SetPicture(_no, _no);
    ShowRecord(s, nowCharaData[s]);
    ShowRecord(_no, nowCharaData[_no]);
  });
  engine::Tween::MoveTo(playerObj[s]->gameObject(), aPlace).Local().Time(PLAYER_CHANGE_MOVE_TIME);
  // Both moves take the same time, so one completion callback is enough for the pair.
  engine::Tween::MoveTo(playerObj[_no]->gameObject(), bPlace).Local().Time(PLAYER_CHANGE_MOVE_TIME)
      .OnComplete([this] { OnCompleteMovePlayer(); });
  ShowFrame(1, _no);
  // Stays off until the slide ends. A tap before that would take a place in mid-movement for a
  // marker's home.
  isCanChangePlayer = false;
  selectPlayerNo = -1;
  ButtonSe();
}

void Scene_PositionTypeCheck::OnCompleteMovePlayer() {
  isCanChangePlayer = true;
  for (auto& frame : selectFrame)
    if (frame) frame->SetActive(false);
}

void Scene_PositionTypeCheck::ClickReturnBtn() {
  if (!IsActive()) return;
  std::array<std::shared_ptr<SchoolTeamStore::CharacterData>, PLAYER_NUM> records{};
  // The records were swapped when the exchange began, so leaving during the slide still stores the
  // new order. Each slot gets a record of its own, including slots that were empty on entry.
  for (int i = 0; i < PLAYER_NUM; ++i) records[i] = std::make_shared<SchoolTeamStore::CharacterData>(nowCharaData[i]);
  GameSaveData::SetSchoolEditSelectCharaData(records);
  ReturnScene();
  ButtonSe();
}

void Scene_PositionTypeCheck::ClickAllUnlockFormationBtn() {
  FormationListManager* formations = catalogues::Formations();
  // Adds one to every formation's count, then saves once after the loop.
  for (int no = 0; formations && no < formations->GetNum(); ++no) GameSaveData::AddFormationHaveNum(no, 1, false);
  engine::PreferenceStore::Current().Save();
  ResetData();
}

// Leaves without the write done in ClickReturnBtn, so this path itself does not put exchanges into
// the edit buffer.
void Scene_PositionTypeCheck::LayerEnd(SceneManager::LayerCloseType) { ReturnScene(); }

void Scene_PositionTypeCheck::ReturnScene() { MoveScene(SceneManager::SceneType::SCHOOL_EDIT); }

void Scene_PositionTypeCheck::StartCallBack() {
  StartMainGame();
}
