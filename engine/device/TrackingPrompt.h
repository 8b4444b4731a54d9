#pragma once
#include <functional>

namespace engine {

// The app-tracking authorisation, numbered as the phone reports it.
enum class TrackingStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

// Asks the player whether adverts may track them across apps. The answer comes later, once;
// once the player has decided, a request answers with that decision without asking again.
class TrackingPrompt {
 public:
  using Answer = std::function<void(TrackingStatus)>;

  virtual ~TrackingPrompt() = default;
  virtual TrackingStatus status() const = 0;
  virtual void Request(Answer answer) = 0;
};

}  // namespace engine
