#pragma once
#include <string>

namespace engine {

enum class OfferwallEventType {
  Connected,
  ConnectFailed,     // error set
  ContentReady,      // placement set
  ContentFailed,     // placement and error set
  ContentShown,
  ContentDismissed,
  BalanceReceived,   // currency and balance set
  BalanceFailed,     // error set
  SpendSucceeded,    // currency, amount spent and the balance left
  SpendFailed,       // amount and error set
  CurrencyEarned,    // currency and amount set
};

struct OfferwallEvent {
  OfferwallEvent(OfferwallEventType t = OfferwallEventType::Connected) : type(t) {}  // NOLINT: an event is named by its type

  OfferwallEventType type;
  std::string placement;
  std::string currency;
  int balance = 0;
  int amount = 0;
  std::string error;

  bool operator==(const OfferwallEvent&) const = default;
};

}  // namespace engine
