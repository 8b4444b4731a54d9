#pragma once
#include "engine/sprite/RichLabel.h"
#include "setup/catalogue/CatalogueSelectBtn.h"

// One formation of the formation grid: its name.
class FormationSelectBtn : public CatalogueSelectBtn {
 public:
  // Scene data.
  engine::Ref<engine::RichLabel> formationName;

  void SetData(int _no, int _formationNo, BtnCallBack _btnCallBack, bool _unlock);
  // The no-stock fade, again each time the button is shown.
  void OnEnable() override { RefreshFade(); }
  void RefreshFade();
  int GetSelectFormationNo() const;
  int FormationNo() const { return no; }
};
