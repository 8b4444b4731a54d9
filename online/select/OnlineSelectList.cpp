/*
 * Fills one cell with a racket's model and colour mark. SetRacket is called again at each page
 * change, and CreateSelectRacket then replaces the model shown before, so the cell keeps one at
 * most.
 */
#include "online/select/OnlineSelectList.h"

#include "data/catalogue/BatListManager.h"
#include "data/save/GameSaveData.h"
#include "data/tables/GameDataParams.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/widgets/SpriteController.h"

void OnlineSelectList::SetRacket(int _index) {
  index = _index;
  if (index >= GameDataParams::GetRacketNum()) return;
  CreateSelectRacket(index);
  ShowColorMark(GameSaveData::GetUnlockBatOtherColorNum(index));
}

void OnlineSelectList::CreateSelectRacket(int _no) {
  // The old model goes first and the Ref is cleared, so the early returns below leave the cell
  // empty instead of showing the previous racket.
  if (selectRacketObj) gameObject().engine().Destroy(selectRacketObj.get());
  selectRacketObj = nullptr;
  if (!racketListManager) return;
  engine::GameObject* model =
      racketListManager->InstantiateObj(_no, transform().position(), engine::Quaternion::identity());
  if (!model) return;
  const GameDataParams::RacketData row = GameDataParams::GetRacketData(_no);
  model->SetParent(&gameObject());
  model->transform().SetLocalScale(row.buttonSize * MODEL_SCALE);
  // An offset of (40, -50) gives (32, -40); z is fixed, whatever the row holds.
  engine::Vector3 at = row.buttonOffset * MODEL_SCALE;
  at.z = MODEL_Z;
  model->transform().SetLocalPosition(at);
  model->transform().SetEulerAngles(row.eulerAngles);
  selectRacketObj = model;
}

void OnlineSelectList::ShowColorMark(int otherColors) {
  if (!colorIcon) return;
  if (otherColors == 1) colorIcon->SetTextureName("other_color_mark");
  if (otherColors == 2) colorIcon->SetTextureName("other_color_mark_2");
  colorIcon->gameObject().SetActive(otherColors > 0);
}
