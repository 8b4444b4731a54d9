#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/sprite/Sprite.h"

// One team status gauge: a row of segments, the first `gaugeScaleValue` of them filled. The
// team status screen hands it arrow and segment callbacks; the school details card shows it
// without any.
class TeamStatusParamGauge : public engine::Component {
 public:
  using ArrowCallBack = std::function<void(int _gaugeNo)>;
  using ScaleCallBack = std::function<void(int _gaugeNo, int _gaugeValue)>;

  // Scene data.
  std::vector<engine::Ref<engine::Sprite>> gaugeScale;
  engine::Color gaugeColor = engine::Color::white();
  engine::Color noneGaugeColor{0.45f, 0.45f, 0.45f, 1.0f};

  void SetGaugeData(int _no, int _gaugeScaleValue, ArrowCallBack _callBackLeftArrowBtn = {},
                    ArrowCallBack _callBackRightArrowBtn = {}, ScaleCallBack _callBackGaugeScaleBtn = {});
  // None of these clamps.
  void SetGaugeScaleValue(int _value);
  void Add(int _value = 1) { SetGaugeScaleValue(gaugeScaleValue + _value); }
  void Reduce(int _value = 1) { SetGaugeScaleValue(gaugeScaleValue - _value); }
  int GetGaugeScaleValue() const { return gaugeScaleValue; }
  int GetGaugeNo() const { return gaugeNo; }
  void UpdateGauge();

  void ClickLeftArrow();
  void ClickRightArrow();
  void ClickGaugeScaleBtn(int _gaugeValue);

 private:
  int gaugeNo = 0;
  int gaugeScaleValue = 0;
  ArrowCallBack callBackLeftArrowBtn;
  ArrowCallBack callBackRightArrowBtn;
  ScaleCallBack callBackGaugeScaleBtn;
};
