#pragma once
#include "framework/core/SingletonCustom.h"

// The players' name plates; laid out with the match display.
class CharacterNameManager : public SingletonCustom<CharacterNameManager> {
 public:
  void Init() {}
};
