/*
 * Fills one team card: name, dressed figure, event badge and the two tap areas. SetData stores the
 * screen's callbacks, refreshes the contents through UpdateData and connects the buttons; each tap
 * then reports the card's current buttonNo.
 */
#include "setup/select/SchoolSelectBtn.h"

#include "data/dressing/CharaUniform.h"
#include "data/save/GameSaveData.h"
#include "data/school/SchoolData.h"
#include "data/tables/ResourceName.h"
#include "engine/core/Engine.h"
#include "framework/widgets/ButtonController.h"

// The caption is chosen again at every enable, because the same card serves both the editor and
// the other modes.
void SchoolSelectBtn::OnEnable() {
  if (selectBtnText)
    selectBtnText->SetText(GameSaveData::CheckSelectMainGameMode(GameSaveData::MainGameMode::SCHOOL_EDIT) ? "編成" : "選択");
}

void SchoolSelectBtn::SetData(int _no, ButtonCallBack _selectBtnCallBack, ButtonCallBack _detailsBtnBack,
                              bool _isUseNationalExpedition, bool _isUseTournament) {
  selectBtnCallBack = std::move(_selectBtnCallBack);
  detailsBtnBack = std::move(_detailsBtnBack);
  UpdateData(_no, _isUseNationalExpedition, _isUseTournament);
  engine::Ref<SchoolSelectBtn> self(this);
  if (frame) {
    // The old handler goes first, so that filling the card again doesn't make one tap fire twice.
    frame->RemoveClickEvent();
    frame->AddClickEvent([self] {
      if (self && self->detailsBtnBack) self->detailsBtnBack(self->buttonNo);
    });
  }
  if (selectBtn) {
    selectBtn->RemoveClickEvent();
    selectBtn->AddClickEvent([self] {
      if (self && self->selectBtnCallBack) self->selectBtnCallBack(self->buttonNo);
    });
  }
}

void SchoolSelectBtn::UpdateData(int _no, bool _isUseNationalExpedition, bool _isUseTournament) {
  buttonNo = _no;
  ChangeCharaMaterial(SchoolData::GetUniformNo(_no), SchoolData::GetGenderType(_no) == SchoolData::GenderType::FEMALE);
  if (schoolName) schoolName->SetText(SchoolData::GetSchoolName(_no, SchoolData::SchoolNameType::NORMAL));
  for (auto& badge : joinObj) {
    if (badge) badge->SetActive(false);
  }
  // Joining both events selects the combined badge 2 rather than badges 0 and 1 together; with
  // neither, shown stays -1 and the card has no badge.
  int shown = -1;
  if (_isUseNationalExpedition && _isUseTournament) {
    shown = 2;
  } else if (_isUseNationalExpedition) {
    shown = 0;
  } else if (_isUseTournament) {
    shown = 1;
  }
  if (shown >= 0 && joinObj[static_cast<std::size_t>(shown)]) joinObj[static_cast<std::size_t>(shown)]->SetActive(true);
}

void SchoolSelectBtn::ChangeCharaMaterial(int _uniformNo, bool _isFemale) {
  // The figure is created on the first call and kept; later calls only change its uniform. If
  // creation fails, the next call tries again.
  if (!charaUniform && charaAnchor) {
    engine::GameObject* made = gameObject().engine().templates().Instantiate(
        ResourceName::CHARA_UNIFORM, charaAnchor->transform().position(), engine::Quaternion::identity(),
        charaAnchor.get());
    if (made) {
      made->transform().SetLocalScale({1, 1, 1});
      charaUniform.Reset(made->GetComponent<CharaUniform>());
    }
  }
  if (charaUniform) charaUniform->SetUniform(_uniformNo, _isFemale, false, false, 0);
}
