/*
 * Maps a share to a bar width: with gaugeMaxLength 200, 0.02 gives 4, raised to 10.
 */
#include "online/select/ParamGauge.h"

#include "framework/widgets/SlicedSpriteController.h"

void ParamGauge::SetData(float _param) {
  if (!gauge) return;
  float width = gaugeMaxLength * _param;
  if (width < MIN_GAUGE_SIZE) width = MIN_GAUGE_SIZE;
  if (width > gaugeMaxLength) width = gaugeMaxLength;
  gauge->SetDimensionsX(width);
}
