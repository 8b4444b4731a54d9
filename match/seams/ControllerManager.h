#pragma once
#include "framework/core/SingletonCustom.h"
#include "match/context/MatchController.h"

// The touch controller of a match, so far only the calls the match screen makes: the touch
// handling, the stick and its preference come with the controller itself.
class ControllerManager : public SingletonCustom<ControllerManager>, public MatchController {
 public:
  void Init() override {}
  void UpdateMethod() override {}
};
