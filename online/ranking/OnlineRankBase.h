#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class TextRenderer;
}
class OnlineDailyRanking;
class SlicedSpriteController;
class SpriteController;

// One row of the weekly list: place (a medal for the first three), school name and value.
class OnlineRankBase : public engine::Component {
 public:
  static constexpr int LARGE_FONT_SIZE = 37;
  static constexpr int SMALL_FONT_SIZE = 30;
  static constexpr int SMALL_FROM = 100;

  // Scene data.
  engine::Ref<SlicedSpriteController> imageFrame;
  engine::Ref<engine::TextRenderer> numText;
  engine::Ref<engine::TextRenderer> nameText;
  engine::Ref<engine::TextRenderer> scoreText;
  engine::Ref<SpriteController> numImage;
  std::string gold;
  std::string silver;
  std::string bronze;
  engine::Ref<OnlineDailyRanking> onlineDailyRanking;
  std::string myImageFrame;
  std::string otherImageFrame;

  int number = 0;
  int index = 0;
  bool MyFlg = false;

  void SetData(int ind, int num, const std::string& name, bool myFlg, int win, double score);
  void Click();

  // A recycled row never keeps another row's background.
  void Update() override;

 private:
  const std::string* Medal(int num) const;
};
