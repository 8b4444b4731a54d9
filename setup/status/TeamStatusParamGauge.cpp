/*
 * Colours a row of segments by value and forwards presses, with the gauge's number, to its
 * callbacks. A press does not change the value here; the receiver decides and calls
 * SetGaugeScaleValue.
 */
#include "setup/status/TeamStatusParamGauge.h"

#include <utility>

void TeamStatusParamGauge::SetGaugeData(int _no, int _gaugeScaleValue, ArrowCallBack _callBackLeftArrowBtn,
                                        ArrowCallBack _callBackRightArrowBtn, ScaleCallBack _callBackGaugeScaleBtn) {
  gaugeNo = _no;
  SetGaugeScaleValue(_gaugeScaleValue);
  // Callbacks left out arrive empty and replace earlier ones, which makes the gauge display-only.
  callBackLeftArrowBtn = std::move(_callBackLeftArrowBtn);
  callBackRightArrowBtn = std::move(_callBackRightArrowBtn);
  callBackGaugeScaleBtn = std::move(_callBackGaugeScaleBtn);
}

void TeamStatusParamGauge::SetGaugeScaleValue(int _value) {
  gaugeScaleValue = _value;
  UpdateGauge();
}

void TeamStatusParamGauge::UpdateGauge() {
  for (std::size_t i = 0; i < gaugeScale.size(); ++i) {
    // Value 3 fills indices 0 to 2. The signed comparison lets a negative value fill none, and one
    // above the segment count fills all.
    if (gaugeScale[i]) gaugeScale[i]->SetColor(static_cast<int>(i) < gaugeScaleValue ? gaugeColor : noneGaugeColor);
  }
}

void TeamStatusParamGauge::ClickLeftArrow() {
  if (callBackLeftArrowBtn) callBackLeftArrowBtn(gaugeNo);
}

void TeamStatusParamGauge::ClickRightArrow() {
  if (callBackRightArrowBtn) callBackRightArrowBtn(gaugeNo);
}

void TeamStatusParamGauge::ClickGaugeScaleBtn(int _gaugeValue) {
  if (callBackGaugeScaleBtn) callBackGaugeScaleBtn(gaugeNo, _gaugeValue);
}
