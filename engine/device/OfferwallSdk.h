#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/device/AdvertSettings.h"
#include "engine/device/Listeners.h"
#include "engine/device/OfferwallEvent.h"

namespace engine {

// An offerwall: a placement the player opens to complete offers, paid in a virtual currency
// held by the offerwall's server. The game asks for the balance and spends what it grants.
// Every outcome arrives as an event, later and on the main thread, in the order asked.
class OfferwallSdk {
 public:
  using Listener = std::function<void(const OfferwallEvent&)>;

  virtual ~OfferwallSdk() = default;

  // Connects with the app key and user id of the settings; Connected or ConnectFailed follows.
  virtual void Connect(const AdvertSettings& settings) = 0;
  virtual bool IsConnected() const = 0;
  virtual void RequestContent(const std::string& placement) = 0;
  virtual bool IsContentReady(const std::string& placement) const = 0;
  // Opens the placement; its content is used up and must be requested again afterwards.
  virtual void ShowContent(const std::string& placement) = 0;
  virtual bool IsShowing() const = 0;
  virtual void RequestBalance() = 0;
  virtual void Spend(int amount) = 0;

  int Subscribe(Listener listener) { return listeners_.Add(std::move(listener)); }
  void Unsubscribe(int id) { listeners_.Remove(id); }
  void UnsubscribeAll() { listeners_.Clear(); }

  // Why a spend of `amount` from `balance` must fail, or nothing when it may go ahead.
  static std::optional<std::string> SpendRefusal(long long balance, int amount);

 protected:
  void Emit(const OfferwallEvent& event) { listeners_.Emit(event); }

 private:
  Listeners<OfferwallEvent> listeners_;
};

}  // namespace engine
