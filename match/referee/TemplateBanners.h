#pragma once
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "match/context/MatchBanners.h"

// The referee's banners as stored templates: each is built by name under the banner anchor at
// its position with no rotation, turned by 180 degrees for team 1 in a two-player match, and
// removes itself when it has played. A name with no template shows nothing.
class TemplateBanners : public MatchBanners {
 public:
  // How long an out banner counts as on display after it is built.
  static constexpr float VIEW_DISPLAY_TIME = 1.0f;

  explicit TemplateBanners(engine::Ref<engine::GameObject> anchor) : anchor_(std::move(anchor)) {}

  void Show(std::string_view name, int faceTeamNo, int setNo = -1) override;
  bool IsShowing(std::string_view name) const override;
  bool IsOutViewDisplay() const override;

 private:
  struct Shown {
    engine::Ref<engine::GameObject> object;
    double builtAt = 0.0;
  };
  engine::Ref<engine::GameObject> anchor_;
  std::map<std::string, Shown, std::less<>> last_;
};
