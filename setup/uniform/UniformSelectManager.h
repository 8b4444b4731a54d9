#pragma once
#include "data/dressing/CharaUniform.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sprite/RichLabel.h"
#include "setup/catalogue/CataloguePreviewRotation.h"

// The uniform screen's preview: a large character dressed in the chosen uniform with an
// outline copy behind it (never dressed, so it keeps the template's shape), turning together,
// and the owned and usable counts.
class UniformSelectManager : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::GameObject> rootUniformOperation;
  engine::Ref<engine::GameObject> rootUniformOutlineOperation;
  engine::Ref<engine::RichLabel> batHaveNumText;
  engine::Ref<engine::RichLabel> batCanUseNumText;
  engine::Ref<CataloguePreviewRotation> rotation;
  float charaScale = 1.0f;

  void SetUniformNo(int _no, int _nowUerNo, bool _isFemale);
  void ChangeCharaMaterial(int _uniformNo, bool _isFemale);
  int GetSelectUniformNo() const { return selectUniformNo; }
  bool NotRestOfNum() const { return uniformUseNum >= uniformHaveNum; }
  int UniformUseNum() const { return uniformUseNum; }
  int UniformHaveNum() const { return uniformHaveNum; }
  CharaUniform* Chara() const { return charaUniform.get(); }

 private:
  CharaUniform* Make(engine::GameObject* _root, std::string_view _template);

  engine::Ref<CharaUniform> charaUniform;
  engine::Ref<CharaUniform> charaUniformOutLine;
  int selectUniformNo = 0;
  int uniformUseNum = 0;
  int uniformHaveNum = 0;
};
