#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ButtonController;

// One button of the court row: a court's thumbnail, or (the last one) the random court.
class AreaSelectButton : public engine::Component {
 public:
  using ButtonCallBack = std::function<void(int _areaNo, bool _start)>;

  // `_unlock` has no effect: every court is open.
  void SetData(int _no, ButtonCallBack _buttonCallBack, bool _unlock);
  // The court's thumbnail, when the court list has one; otherwise the button keeps its picture.
  void ChangeButtonSprite(int _no);
  ButtonController* Button() const { return frame.get(); }
  int ButtonNo() const { return buttonNo; }

  // Scene data: the sprite button that also carries the thumbnail.
  engine::Ref<ButtonController> frame;

 private:
  int buttonNo = 0;
};
