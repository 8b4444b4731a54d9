#include "match_presentation/PracticeStick.h"

#include "match/controller/ControllerManager.h"

void PracticeStick::Show(ControllerManager& controller, bool show) {
  controller.isShowVirtualStick = show;
  controller.ShowStickBases();
}
