#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"

// Shows one of five loading pictures, drawn at random each time it is enabled.
class LoadingObject : public engine::Component {
 public:
  void OnEnable() override;

  // The picture chosen by the last draw ("loading_obj_0" … "loading_obj_4").
  const std::string& GetSpriteName() const { return mSpriteName; }
  int GetCreateRand() const { return mCreateRand; }
  // The picture for one draw in 0 … 99.
  static int PictureForDraw(int draw);

 private:
  static constexpr std::array<int, 5> CREATE_PERCENT{70, 80, 85, 88, 100};
  int mCreateRand = 0;
  std::string mSpriteName;
};
