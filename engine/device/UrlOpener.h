#pragma once
#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// Hands a link to the system (browser, store app, messenger). Links often come from data the
// game did not write (server records, catalogues), so only absolute links with an allowed
// scheme and no spaces or control characters are passed on; anything else is refused and
// logged, never handed to the system.
class UrlOpener {
 public:
  UrlOpener();
  virtual ~UrlOpener() = default;

  // True when the link was handed on; otherwise the failure listener hears of it.
  bool Open(std::string_view url);
  // Told of every link that could not be handed on, so the game can say so on screen.
  void SetFailureListener(std::function<void(std::string_view url)> listener) { onFailure_ = std::move(listener); }
  bool IsAllowed(std::string_view url) const;

  // http and https are allowed from the start, as are the two store apps' schemes.
  void AllowScheme(std::string scheme);
  void DisallowScheme(std::string_view scheme);

 protected:
  virtual bool OpenChecked(const std::string& url) = 0;

 private:
  bool Fail(std::string_view url);

  std::set<std::string, std::less<>> schemes_;
  std::function<void(std::string_view)> onFailure_;
};

}  // namespace engine
