/*
 * Drives the large preview and its stock counts. SetUniformNo does the whole change: it makes the
 * outline once, dresses the character, turns both roots to the showing angle and works out the
 * counts that NotRestOfNum later compares. ChangeCharaMaterial is the smaller step, which leaves
 * the selected number, counts and rotation alone.
 */
#include "setup/uniform/UniformSelectManager.h"

#include <string>

#include "data/catalogue/UniformListManager.h"
#include "data/save/GameSaveData.h"
#include "data/tables/ResourceName.h"
#include "engine/core/Engine.h"
#include "setup/common/Catalogues.h"

namespace {
// Together with kModelTurn this makes 200 + 180 = 380 degrees, so the model stands 20 degrees off
// its unturned facing.
constexpr engine::Vector3 kShowRotation{0, 200, 0};
// The models face -z; turned round inside their roots they show their front at the roots'
// showing rotation.
constexpr engine::Vector3 kModelTurn{0, 180, 0};
}  // namespace

// Gives null when the root is missing or the template yields no object. Callers test the result,
// and an empty reference makes them try again on their next call.
CharaUniform* UniformSelectManager::Make(engine::GameObject* _root, std::string_view _template) {
  if (!_root) return nullptr;
  engine::GameObject* chara = gameObject().engine().templates().Instantiate(_template, _root);
  if (!chara) return nullptr;
  chara->transform().SetLocalPosition({0, 0, 0});
  chara->transform().SetLocalEulerAngles(kModelTurn);
  chara->transform().SetLocalScale({charaScale, charaScale, charaScale});
  return chara->GetComponent<CharaUniform>();
}

void UniformSelectManager::SetUniformNo(int _no, int _nowUerNo, bool _isFemale) {
  if (!charaUniformOutLine) {
    charaUniformOutLine.Reset(Make(rootUniformOutlineOperation.get(), ResourceName::CHARA_UNIFORM));
    if (UniformListManager* uniforms = catalogues::Uniforms(); uniforms && charaUniformOutLine)
      charaUniformOutLine->SetMaterial(uniforms->GetOutLineMat());
  }
  selectUniformNo = _no;
  if (rotation) rotation->Restart();
  ChangeCharaMaterial(_no, _isFemale);
  // Both roots get the same angle, or the outline would no longer line up with the character.
  for (engine::GameObject* root : {rootUniformOperation.get(), rootUniformOutlineOperation.get()})
    if (root) root->transform().SetEulerAngles(kShowRotation);
  // The copy this team already wears must not count against it. With 3 owned and 3 in use, one of
  // them here, the use is 2 and 1 stays usable; for a different uniform nothing is subtracted.
  uniformUseNum = GameSaveData::GetUniformUseNumList(_no) - (_no == _nowUerNo ? 1 : 0);
  uniformHaveNum = GameSaveData::GetUniformHaveNum(_no);
  if (batHaveNumText) batHaveNumText->SetText(std::to_string(uniformHaveNum));
  if (batCanUseNumText) batCanUseNumText->SetText(std::to_string(uniformHaveNum - uniformUseNum));
}

void UniformSelectManager::ChangeCharaMaterial(int _uniformNo, bool _isFemale) {
  if (!charaUniform) charaUniform.Reset(Make(rootUniformOperation.get(), ResourceName::CHARA_UNIFORM_NO_OUT_LINE));
  if (charaUniform) charaUniform->SetUniform(_uniformNo, _isFemale, true, false, 0);
}
