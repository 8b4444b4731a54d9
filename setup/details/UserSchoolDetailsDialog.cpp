/*
 * Fills the card with a team's name, a uniform material built from the catalogue's name and
 * colour, and one CharacterDataPlate per player, then opens it. Pieces that are absent are
 * skipped.
 */
#include "setup/details/UserSchoolDetailsDialog.h"

#include <memory>

#include "data/catalogue/UniformListManager.h"
#include "engine/render/Material.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/CAC.h"
#include "setup/edit/CharacterDataPlate.h"

void UserSchoolDetailsDialog::OpenDialog(int schoolNo, SchoolData::DataType dataType) {
  if (schoolName) schoolName->SetText(SchoolData::GetSchoolName(schoolNo, SchoolData::SchoolNameType::NORMAL, dataType));
  auto uniforms = CAC::ULM();
  if (uniformImage && uniforms) {
    const MaterialData& look = uniforms->GetMaterial(SchoolData::GetUniformNo(schoolNo, dataType), false);
    uniformImage->SetSharedMaterials({std::make_shared<engine::Material>(look.name, look.color)});
  }
  for (int i = 0; i < PLAYER_NUM; ++i) {
    CharacterDataPlate* plate = characterDataPlate[static_cast<std::size_t>(i)].get();
    if (!plate) continue;
    // Init must come first: SetCharacterData reads the player selected by the number Init stores.
    // No callbacks are passed, so the plate reports nothing back.
    plate->Init(i);
    plate->SetCharacterData(schoolNo, dataType);
  }
  Open();
}

void UserSchoolDetailsDialog::ClickCloseBtn() {
  if (!IsBtnActive()) return;
  Close();
  if (auto audio = CAC::AM()) audio->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON);
}
