/*
 * Collects one team's name, formation number, character list and status record, and puts them on
 * the shared team card. Both OpenDialog overloads end in Show, which sets the name, opens the
 * dialog, then fills the field view and the gauges. The static reference ties the copies together:
 * Instance looks the dialog up when it is empty, and OnEnable claims it for the first copy
 * enabled.
 */
#include "setup/details/SchoolDetailsDialog.h"

#include <string>

#include "data/catalogue/FormationListManager.h"
#include "engine/core/Engine.h"
#include "engine/sprite/SlicedSprite.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/CAC.h"
#include "framework/core/TemplateInstance.h"
#include "setup/details/PositionCheckPlayerData.h"
#include "setup/status/TeamStatusParamGauge.h"

engine::Ref<SchoolDetailsDialog> SchoolDetailsDialog::Instance() {
  if (!instance) instance = TemplateInstance<SchoolDetailsDialog>::Get(TEMPLATE_NAME);
  return instance;
}

// A second copy destroys its own object and returns before Resume, so the reference stays with the
// copy that claimed it first.
void SchoolDetailsDialog::OnEnable() {
  if (instance && instance.get() != this) {
    gameObject().engine().Destroy(&gameObject());
    return;
  }
  instance.Reset(this);
  Resume();
}

void SchoolDetailsDialog::OpenDialog(int _schoolNo, SchoolData::DataType _dataType) {
  Show(SchoolData::GetSchoolName(_schoolNo, SchoolData::SchoolNameType::NORMAL, _dataType),
       SchoolData::GetFormationNo(_schoolNo, _dataType), SchoolData::GetCharacters(_schoolNo, _dataType),
       SchoolData::GetTeamStatusData(_schoolNo, _dataType));
}

void SchoolDetailsDialog::OpenDialog(int _playerNo) {
  SchoolData::SchoolTeamData& record = SchoolData::GetCommonSchoolData(_playerNo, SchoolData::ParamType::ALL);
  // Stands in when the record carries no status, so the gauges are still set, from a default-built
  // record. It is static because Show takes it by reference.
  static const SchoolData::TeamStatusData kNoStatus;
  Show(record.schoolName, record.formationNo, record.characters, record.teamStatus ? *record.teamStatus : kNoStatus);
}

void SchoolDetailsDialog::Show(const std::string& _name, int _formationNo,
                               const std::vector<std::shared_ptr<SchoolData::CharacterData>>& _charaData,
                               const SchoolData::TeamStatusData& _teamStatus) {
  if (schoolName) schoolName->SetText(_name);
  Open();
  ShowField(_formationNo, _charaData);
  ShowStatusParamGauge(_teamStatus);
}

void SchoolDetailsDialog::ShowField(int _formationNo,
                                    const std::vector<std::shared_ptr<SchoolData::CharacterData>>& _charaData) {
  auto formations = FormationListManager::Instance();
  if (!formations || !fieldLowerLeftAnchor || !fieldUpperRightAnchor) return;
  const auto& players = formations->GetPlayerData(_formationNo);
  engine::Vector3 ll = fieldLowerLeftAnchor->transform().localPosition();
  engine::Vector3 ur = fieldUpperRightAnchor->transform().localPosition();
  for (int i = 0; i < PLAYER_NUM; ++i) {
    PositionCheckPlayerData* marker = playerObj[static_cast<std::size_t>(i)].get();
    if (!marker) continue;
    // The formation must list at least PLAYER_NUM players; the index is not checked here.
    const PlayerData& p = players[static_cast<std::size_t>(i)];
    std::size_t type = static_cast<std::size_t>(p.posType);
    if (marker->playerTex) marker->playerTex->SetSprite(GameDataParams::PositionTypeTexName[type][0]);
    if (marker->nameText && marker->nameText->gameObject().parent()) {
      if (auto* plate = marker->nameText->gameObject().parent()->GetComponent<engine::Sprite>())
        plate->SetColor(nameBackColor[type]);
    }
    engine::Transform& at = marker->gameObject().transform();
    float z = at.localPosition().z;
    // The libero takes the anchor's whole position, z included. Without an anchor it is placed by
    // the court formula like the others.
    if (p.posType == GameDataParams::PositionType::LIBERO && liberoAnchor) {
      at.SetLocalPosition(liberoAnchor->transform().localPosition());
    } else {
      // The y share is doubled, so 0.5 already reaches the upper anchor. With anchors (-190, 80)
      // and (190, 200), pos (0.5, 0.25) gives x = -190 + 380 * 0.5 = 0 and y = 80 + 120 * 0.25 * 2
      // = 140.
      at.SetLocalPosition({ll.x + (ur.x - ll.x) * p.pos.x, ll.y + (ur.y - ll.y) * p.pos.y * 2.0f, z});
    }
    // A short list or a null entry blanks the marker's texts, so nothing of the team shown before
    // remains.
    const SchoolData::CharacterData* chara =
        static_cast<std::size_t>(i) < _charaData.size() ? _charaData[static_cast<std::size_t>(i)].get() : nullptr;
    if (marker->nameText) marker->nameText->SetText(chara ? chara->name : "");
    if (marker->uniformNumberText) marker->uniformNumberText->SetText(chara ? std::to_string(chara->uniformNumber) : "");
  }
}

void SchoolDetailsDialog::ShowStatusParamGauge(const SchoolData::TeamStatusData& _teamStatusData) {
  for (std::size_t no = 0; no < teamStatusParamGauge.size(); ++no) {
    if (teamStatusParamGauge[no]) teamStatusParamGauge[no]->SetGaugeData(static_cast<int>(no), _teamStatusData.statusParams[no]);
  }
}

void SchoolDetailsDialog::ClickCloseBtn() {
  if (!IsBtnActive()) return;
  Close();
  if (auto audio = CAC::AM()) audio->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON);
}
