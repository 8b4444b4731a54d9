#pragma once
#include <string>
#include <vector>

namespace engine {
class TemplateRegistry;
}

// The stored templates of the banners the referee builds, the dormant perfect-set banner, the
// strong-shot trail and the result productions: each a lettering of Japanese text from the
// game's art under a text anchor laid out off the right edge, with its component.
class BannerTemplates {
 public:
  // Where a sliding lettering waits before it slides in.
  static constexpr float TEXT_START_X = 900.0f;
  static constexpr int SET_COUNT = 5;
  // How long the rule-violation templates show; they carry no banner component.
  static constexpr float VIOLATION_LIFE_TIME = 2.75f;

  static void Register(engine::TemplateRegistry& templates);
  // The sprite names of every lettering the templates show, so they can be made before a match.
  static const std::vector<std::string>& Letterings();
};
