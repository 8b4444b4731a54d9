#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/Sprite.h"

// The formation screen's preview: the seven small position markers of the chosen formation on
// a drawn field, and the owned and usable counts.
class FormationSelectManager : public engine::Component {
 public:
  static constexpr int PLAYER_NUM = 7;

  // Scene data.
  engine::Ref<engine::RichLabel> formationHaveNumText;
  engine::Ref<engine::RichLabel> formationCanUseNumText;
  engine::Ref<engine::GameObject> fieldLowerLeftAnchor;
  engine::Ref<engine::GameObject> fieldUpperRightAnchor;
  std::array<engine::Ref<engine::Sprite>, PLAYER_NUM> playerObj{};

  void SetFormationNo(int _no, int _nowUerNo);
  void ShowFormation();
  int GetSelectFormationNo() const { return selectFormationNo; }
  bool NotRestOfNum() const { return formationUseNum >= formationHaveNum; }
  int FormationUseNum() const { return formationUseNum; }
  int FormationHaveNum() const { return formationHaveNum; }

 private:
  int selectFormationNo = 0;
  int formationUseNum = 0;
  int formationHaveNum = 0;
};
