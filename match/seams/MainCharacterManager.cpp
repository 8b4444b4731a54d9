#include "match/seams/MainCharacterManager.h"

#include "match/field/FieldManager.h"

// With no players the camera follows the serve spot.
engine::Vector3 MainCharacterManager::GetControlCharaPos(int teamNo) const {
  auto field = FieldManager::Instance();
  if (!field || !field->GetServeAnchor(teamNo)) return {};
  return field->GetServeAnchor(teamNo)->transform().position();
}
