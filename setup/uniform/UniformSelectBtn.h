#pragma once
#include "data/dressing/CharaUniform.h"
#include "setup/catalogue/CatalogueSelectBtn.h"

// One uniform of the uniform grid: a small character dressed in it.
class UniformSelectBtn : public CatalogueSelectBtn {
 public:
  // Scene data.
  engine::Ref<engine::GameObject> charaAnchor;
  float charaScale = 1.0f;

  void SetData(int _no, int _uniformNo, bool _isFemale, BtnCallBack _btnCallBack, bool _unlock);
  void ChangeCharaMaterial(int _uniformNo, bool _isFemale);
  // The no-stock fade, again each time the button is shown.
  void OnEnable() override { RefreshFade(); }
  void RefreshFade();
  int GetSelectUniformNo() const;
  int UniformNo() const { return no; }
  CharaUniform* Chara() const { return charaUniform.get(); }

 private:
  engine::Ref<CharaUniform> charaUniform;
};
