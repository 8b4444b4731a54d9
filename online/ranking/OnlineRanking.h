#pragma once
#include "online/OnlineLayer.h"

// The ranking layer. So far it holds the layer protocol and the return rule; the weekly lists
// come with their own screen code.
class OnlineRanking : public OnlineLayer {
 public:
  OnlineRanking() : OnlineLayer(Scene_Online::STATE_TYPE::RANKING) {}

  // Entered from the title's ranking button it returns to the title, otherwise to the lobby;
  // nothing while a request runs.
  void ClickReturn();
};
