/*
 * Loads one player into a working record, shows it on the plate and checks what is typed before
 * the record changes. Init wires the input fields and callbacks, then SetCharacterData reads the
 * store and registers the shirt number in Scene_SchoolEdit::tempUniformNumberList, which the
 * plates share. When typing starts, the current value is backed up; when it ends, the text is
 * either written to the record or refused. A refusal restores the backup and shows a message whose
 * callback opens the keyboard again.
 */
#include "setup/edit/CharacterDataPlate.h"

#include <algorithm>
#include <charconv>

#include "data/catalogue/FormationListManager.h"
#include "data/catalogue/ItemListManager.h"
#include "data/school/SchoolData.h"
#include "data/school/ServerTeamString.h"
#include "engine/core/GameObject.h"
#include "setup/common/Catalogues.h"
#include "setup/common/SetupDialog.h"
#include "setup/common/SetupUi.h"
#include "setup/edit/Scene_SchoolEdit.h"

namespace {
// A shirt number is a whole decimal number the store keeps (0 to 99); anything else is none.
std::optional<int> ReadShirtNumber(const std::string& text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check demands that the whole text was consumed: "07" gives 7, while "12a" stops at the
  // letter and is refused. Empty text and numbers too large for int are refused here as well; "-1"
  // parses and fails the range check below.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  if (value < 0 || value > ServerTeamString::SHIRT_NUMBER_MAX) return std::nullopt;
  return value;
}

// The three front types share one picture; every type not named here, BR among them, falls through
// to the back picture.
const char* BackTexture(GameDataParams::PositionType type) {
  using P = GameDataParams::PositionType;
  if (type == P::LIBERO) return CharacterDataPlate::PLATE_TEX_LIBERO;
  if (type == P::FR || type == P::FC || type == P::FL) return CharacterDataPlate::PLATE_TEX_FRONT;
  return CharacterDataPlate::PLATE_TEX_BACK;
}

GameDataParams::PositionType PosType(int formationNo, int charaNo) {
  FormationListManager* formations = catalogues::Formations();
  // Without the formation catalogue, BR keeps the caption and picture lookups on a valid type.
  return formations ? formations->GetPosType(formationNo, charaNo) : GameDataParams::PositionType::BR;
}
}  // namespace

// Call this before SetCharacterData, which needs the number. The two cancel callbacks are not kept
// as members but move into the fields' handlers with a copy of the number. The other handlers
// capture this plate by pointer, so the plate must outlive their use by the fields.
void CharacterDataPlate::Init(int _characterNo, CallBack _callBackUniformNumberBtn, CallBack _callBackPositionTypeBtn,
                              CallBack _callBackItemBtn, CallBack _callBackInputStart, CallBack _DontEditCharacterName,
                              CallBack _callBackInputStartUniformNumber, CallBack _DontEditCharacterUniformNumber) {
  characterNo = _characterNo;
  callBackUniformNumberBtn = std::move(_callBackUniformNumberBtn);
  callBackPositionTypeBtn = std::move(_callBackPositionTypeBtn);
  callBackItemBtn = std::move(_callBackItemBtn);
  callBackInputStart = std::move(_callBackInputStart);
  callBackInputStartUniformNumber = std::move(_callBackInputStartUniformNumber);
  int no = characterNo;
  if (characterName) {
    characterName->OnInputStart = [this] { OnInputStart(); };
    characterName->OnInputComplete = [this](const std::string& t) { OnInputComplete(t); };
    characterName->OnInputOpenCancel = [cb = std::move(_DontEditCharacterName), no] { if (cb) cb(no); };
  }
  if (characterUniformNumber) {
    characterUniformNumber->OnInputStart = [this] { OnInputStartUniformNumber(); };
    characterUniformNumber->OnInputComplete = [this](const std::string& t) { OnInputCompleteUniformNumber(t); };
    characterUniformNumber->OnInputOpenCancel = [cb = std::move(_DontEditCharacterUniformNumber), no] {
      if (cb) cb(no);
    };
  }
}

void CharacterDataPlate::SetCharacterData(int _schoolNo, SchoolTeamStore::DataType _dataType) {
  // A new record is made on each load, so anyone still holding the earlier one from
  // GetCharacterData keeps the old values and no longer follows this plate.
  characterData = std::make_shared<CharacterData>();
  characterData->name = SchoolData::GetCharacterName(_schoolNo, characterNo, _dataType);
  characterData->uniformNumber = SchoolData::GetCharacterUniformNumber(_schoolNo, characterNo, _dataType);
  characterData->itemNo = SchoolData::GetCharacterItemNo(_schoolNo, characterNo, _dataType);
  ShowRecord();
  GameDataParams::PositionType type = PosType(SchoolData::GetFormationNo(_schoolNo), characterNo);
  if (positionType) positionType->SetText(std::string(GameDataParams::PositionTypeName[static_cast<int>(type)]));
  if (positionTypeBack) positionTypeBack->SetSprite(BackTexture(type));
  CreateItem();
  // Adds one entry per call. OnInputCompleteUniformNumber searches this list for numbers already
  // taken.
  Scene_SchoolEdit::tempUniformNumberList.push_back(characterData->uniformNumber);
}

void CharacterDataPlate::ShowRecord() {
  if (characterName) characterName->Text(characterData->name);
  if (characterUniformNumber) characterUniformNumber->Text(std::to_string(characterData->uniformNumber));
}

void CharacterDataPlate::UpdateCharacterData(const std::string& _name, int _uniformNumber, int _itemNo) {
  characterData->name = _name;
  characterData->uniformNumber = _uniformNumber;
  ShowRecord();
  UpdateItemData(_itemNo);
}

void CharacterDataPlate::UpdateItemData(int _itemNo) {
  characterData->itemNo = _itemNo;
  CreateItem();
}

// Replaces the item model shown on the button. The old one is destroyed and its reference cleared
// first, so if the catalogue, the button or the new item is absent, the slot is left empty and not
// showing an outdated item.
void CharacterDataPlate::CreateItem() {
  if (itemObj) itemObj->gameObject().engine().Destroy(&itemObj->gameObject());
  itemObj.Reset();
  ItemListManager* items = catalogues::Items();
  if (!items || !itemBtnUnderlay) return;
  engine::Transform& base = itemBtnUnderlay->transform();
  ItemData* made = items->InstantiateObj(characterData->itemNo, base.position() - base.forward(),
                                         engine::Quaternion::identity());
  if (!made) return;
  made->gameObject().SetParent(itemBtnUnderlay.get(), true);
  // Set after parenting, so the scale counts relative to the button.
  made->gameObject().transform().SetLocalScale({ITEM_SIZE_CORR, ITEM_SIZE_CORR, 1.0f});
  setup_ui::ShowInInterface(made->gameObject(), setup_ui::kScreenOrder + 6);
  itemObj.Reset(made);
}

void CharacterDataPlate::SetPositionType(int _formationNo, int _charaNo) {
  GameDataParams::PositionType type = PosType(_formationNo, _charaNo);
  if (positionType) positionType->SetText(std::string(GameDataParams::PositionTypeName[static_cast<int>(type)]));
}

void CharacterDataPlate::LockEditCharacterName(bool _flg) {
  if (characterName) characterName->SetDisableFlg(_flg);
  if (lockFade) lockFade->SetActive(_flg);
}

engine::Transform* CharacterDataPlate::GetPositionTypeAnchor() const {
  return positionType ? &positionType->transform() : nullptr;
}

void CharacterDataPlate::ClickPositionTypeBtn() {
  if (callBackPositionTypeBtn) callBackPositionTypeBtn(characterNo);
}

void CharacterDataPlate::ClickItemBtn() {
  if (callBackItemBtn) callBackItemBtn(characterNo);
}

void CharacterDataPlate::OnInputStart() {
  if (callBackInputStart) callBackInputStart(characterNo);
  // The backup comes from the record, not from the field's text, so a refusal returns to the last
  // accepted name.
  characterNameBackUp = characterData->name;
}

// The record is written only after both checks pass; either refusal leaves it untouched.
void CharacterDataPlate::OnInputComplete(const std::string& _text) {
  if (characterName && characterName->IsCanNotUseCharcterIncude()) return RefuseName(kUnusableText);
  if (InputFieldCustom::CheckBlankOnly(_text)) return RefuseName(kBlankNameText);
  characterData->name = _text;
}

void CharacterDataPlate::RefuseName(const char* _message) {
  if (characterName) characterName->Text(characterNameBackUp);
  setup_dialog::Message(_message, [this] { ReopenNameInput(); });
}

void CharacterDataPlate::ReopenNameInput() {
  // The disable flag is cleared for all fields first, so this one is not still locked when its
  // keyboard is asked to open.
  InputFieldCustom::SetAllDisableFlg(false);
  if (characterName) characterName->OpenKeyboard();
}

void CharacterDataPlate::OnInputStartUniformNumber() {
  if (callBackInputStartUniformNumber) callBackInputStartUniformNumber(characterNo);
  characterUniformNumberBackUp = characterData->uniformNumber;
}

void CharacterDataPlate::OnInputCompleteUniformNumber(const std::string& _text) {
  if (characterUniformNumber && characterUniformNumber->IsCanNotUseCharcterIncude()) return RefuseNumber(kUnusableText);
  if (InputFieldCustom::CheckBlankOnly(_text)) return RefuseNumber(kBlankNumberText);
  // The number pad should give digits only; anything else, or a number the store cannot keep,
  // is refused with the number message.
  std::optional<int> number = ReadShirtNumber(_text);
  if (!number) return RefuseNumber(kBlankNumberText);
  std::vector<int>& used = Scene_SchoolEdit::tempUniformNumberList;
  int current = characterData->uniformNumber;
  // A player's own number is exempt, so confirming it unchanged is accepted. With 1, 2 and 3 in
  // use and 2 the current number, typing 3 is refused, while typing 5 turns the list into 1, 5, 3.
  if (*number != current && std::find(used.begin(), used.end(), *number) != used.end())
    return RefuseNumber(kUsedNumberText);
  // Must happen along with the record change: it frees the old number for teammates and reserves
  // the new one.
  std::replace(used.begin(), used.end(), current, *number);
  characterData->uniformNumber = *number;
  // Writes the parsed value back, so "07" is shown as "7".
  if (characterUniformNumber) characterUniformNumber->Text(std::to_string(*number));
}

void CharacterDataPlate::RefuseNumber(const char* _message) {
  if (characterUniformNumber) characterUniformNumber->Text(std::to_string(characterUniformNumberBackUp));
  setup_dialog::Message(_message, [this] { ReopenUniformNumberInput(); });
}

void CharacterDataPlate::ReopenUniformNumberInput() {
  InputFieldCustom::SetAllDisableFlg(false);
  if (characterUniformNumber) characterUniformNumber->OpenKeyboard();
}
