/*
 * Puts the ball at the court centre if a field exists, and stores its look for the getters.
 */
#include "match/seams/BallManager.h"

#include "match/field/FieldManager.h"

void BallManager::Init() {
  if (auto field = FieldManager::Instance()) position_ = field->fieldData.GetCenterPos();
}

void BallManager::SetBallLook(int ballNo, const std::vector<engine::Color>& outlineColors) {
  ballNo_ = ballNo;
  outlineChangeColor_ = outlineColors;
}
