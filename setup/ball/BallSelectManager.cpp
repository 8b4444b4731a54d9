/*
 * Shows one ball at a time: SetNo resets the turning, then gives the renderer a mesh, an outline
 * and a rotation from the catalogue and writes the speed class. Without a catalogue or a renderer
 * it stops after recording the number and resetting the turning.
 */
#include "setup/ball/BallSelectManager.h"

#include <algorithm>
#include <string>

#include "data/catalogue/BallListManager.h"
#include "data/tables/GameDataParams.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "setup/ball/BallModel.h"
#include "setup/common/Catalogues.h"

void BallSelectManager::SetNo(int _no, int) {
  BallListManager* balls = catalogues::Balls();
  selectNo = _no;
  if (rotation) rotation->Restart();
  if (rootBatOperation) rootBatOperation->transform().SetLocalEulerAngles({0, 0, 0});
  if (!balls || !obj) return;
  const MaterialData& look = balls->GetMaterial(_no);
  // One material is reused from ball to ball; the colours are in the mesh's vertices.
  if (!material) material = std::make_shared<engine::Material>("BallPreview");
  material->SetName(look.name);
  material->SetFloat("_Outline", ballOutLineWidth * outlineUnit);
  obj->SetSharedMaterials({material});
  engine::GameObject& ball = obj->gameObject();
  engine::MeshFilter* filter = ball.GetComponent<engine::MeshFilter>();
  if (!filter) filter = ball.GetComponentInChildren<engine::MeshFilter>(true);
  if (filter) filter->SetSharedMesh(ball_model::Make(look));
  // Set in world space, so the root must already be back at zero: resetting it afterwards would
  // turn the ball away from its showing rotation.
  ball.transform().SetEulerAngles(balls->GetShowRot(_no));
  // A speed outside the table takes its first or last class.
  int speed = std::clamp(balls->GetSpeed(_no), 0, static_cast<int>(GameDataParams::BALL_SPEED_TYPE_NAME.size()) - 1);
  if (speedText) {
    speedText->SetText(std::string(GameDataParams::BALL_SPEED_TYPE_NAME[speed]));
    speedText->SetColor(GameDataParams::BALL_SPEED_TYPE_COLOR[speed]);
  }
}
