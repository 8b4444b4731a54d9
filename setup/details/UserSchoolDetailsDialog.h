#pragma once
#include <array>

#include "data/school/SchoolData.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/sprite/RichLabel.h"
#include "framework/dialogs/SimpleDialogBase.h"

class CharacterDataPlate;

// A second team card, with the uniform and the school editor's player plates. No screen opens it;
// it stays buildable for a screen that wants the player's own roster at a glance.
class UserSchoolDetailsDialog : public SimpleDialogBase {
 public:
  static constexpr const char* TEMPLATE_NAME = "Scene_UserSchoolDetailsDialog";
  static constexpr int PLAYER_NUM = SchoolData::SCHOOL_MEMBER_NUM;

  void OpenDialog(int schoolNo, SchoolData::DataType dataType = SchoolData::DataType::OWN);
  void ClickCloseBtn();

  // Scene data.
  engine::Ref<engine::RichLabel> schoolName;
  engine::Ref<engine::MeshRenderer> uniformImage;
  std::array<engine::Ref<CharacterDataPlate>, PLAYER_NUM> characterDataPlate{};
};
