#pragma once
#include <string_view>

// The referee's banners ("KickOffEffect", "OutEffect", "EndSetEffect" ...): built by name,
// turned for team 1 in a two-player match, each removing itself when it has played.
class MatchBanners {
 public:
  virtual ~MatchBanners() = default;
  // `faceTeamNo`: the side the banner is turned to (-1: nobody's); `setNo`: the set a set
  // banner names (-1: none).
  virtual void Show(std::string_view name, int faceTeamNo, int setNo = -1) = 0;
  // The last banner of this name still exists.
  virtual bool IsShowing(std::string_view name) const = 0;
  // The last out banner is still in its first second on display.
  virtual bool IsOutViewDisplay() const = 0;
};
