/*
 * Plays both the offerwall and its currency server in memory, with outcomes queued as timed
 * events. Content has to be requested once connected and be ready before ShowContent, which uses
 * it up; Close then ends the showing. Clicking open content adds to balance_ at once, whereas
 * Spend takes from it only when its answer falls due.
 */
#include "engine/device/PlaceholderOfferwallSdk.h"

#include <climits>

namespace engine {
namespace {

// The balance is wider than the int an event carries: 3,000,000,000 is reported as 2,147,483,647,
// while the stored balance stays exact.
int ClampToInt(long long value) { return value > INT_MAX ? INT_MAX : static_cast<int>(value); }

}  // namespace

PlaceholderOfferwallSdk::PlaceholderOfferwallSdk(PlaceholderOfferwallTiming timing) : timing_(timing) {}

void PlaceholderOfferwallSdk::Connect(const AdvertSettings& /*settings*/) {
  if (connected_ || connecting_) return;
  connecting_ = true;
  queue_.Schedule(timing_.connect, [this] {
    connecting_ = false;
    connected_ = true;
    Report({OfferwallEventType::Connected});
  });
}

void PlaceholderOfferwallSdk::RequestContent(const std::string& placement) {
  if (!connected_) {
    Later(Failure(OfferwallEventType::ContentFailed, placement, "not connected"));
    return;
  }
  // The insert doubles as the test for a pending request, so repeated requests share one
  // ContentReady.
  if (ready_.contains(placement) || !requesting_.insert(placement).second) return;
  queue_.Schedule(timing_.content, [this, placement] {
    requesting_.erase(placement);
    // Marked ready before the report, so a listener can call ShowContent from within ContentReady.
    ready_.insert(placement);
    OfferwallEvent event{OfferwallEventType::ContentReady};
    event.placement = placement;
    Report(event);
  });
}

void PlaceholderOfferwallSdk::ShowContent(const std::string& placement) {
  if (showing_) {
    Later(Failure(OfferwallEventType::ContentFailed, placement, "already showing"));
    return;
  }
  if (ready_.erase(placement) == 0) {
    Later(Failure(OfferwallEventType::ContentFailed, placement, "content not ready"));
    return;
  }
  showing_ = true;
  closing_ = false;
  // Kept for the dismissal event, since Close is not told which placement is open.
  shownPlacement_ = placement;
  queue_.Schedule(timing_.show, [this, placement] {
    OfferwallEvent event{OfferwallEventType::ContentShown};
    event.placement = placement;
    Report(event);
  });
}

bool PlaceholderOfferwallSdk::Close() {
  if (!showing_ || closing_) return false;
  closing_ = true;
  queue_.Schedule(timing_.close, [this] {
    // Both flags are cleared before ContentDismissed goes out, so a listener can open other ready
    // content at once.
    showing_ = false;
    closing_ = false;
    OfferwallEvent event{OfferwallEventType::ContentDismissed};
    event.placement = shownPlacement_;
    Report(event);
  });
  return true;
}

bool PlaceholderOfferwallSdk::Click() {
  if (!IsShowing()) return false;
  Earn(offerAmount_);
  return true;
}

void PlaceholderOfferwallSdk::Earn(int amount) {
  if (amount <= 0) return;
  // Comparing against the limit minus the amount avoids signed overflow; a sum that would pass the
  // limit stops at it. The balance grows now, ahead of the CurrencyEarned event.
  balance_ = balance_ > LLONG_MAX - amount ? LLONG_MAX : balance_ + amount;
  queue_.Schedule(0.0, [this, amount] {
    OfferwallEvent event{OfferwallEventType::CurrencyEarned};
    event.currency = currency_;
    event.amount = amount;
    Report(event);
  });
}

void PlaceholderOfferwallSdk::RequestBalance() {
  queue_.Schedule(timing_.request, [this] {
    // The connection is tested when the answer is due, so a query made while connecting can still
    // succeed.
    if (!connected_) {
      Report(Failure(OfferwallEventType::BalanceFailed, "", "not connected"));
      return;
    }
    OfferwallEvent event{OfferwallEventType::BalanceReceived};
    event.currency = currency_;
    event.balance = ClampToInt(balance_);
    Report(event);
  });
}

void PlaceholderOfferwallSdk::Spend(int amount) {
  // The balance is checked when the answer comes, as a server would, so that a spend asked
  // for after a balance query is judged on the balance at its own turn.
  queue_.Schedule(timing_.request, [this, amount] {
    // With a balance of 100 and two queued spends of 60, the first leaves 40 and the second is
    // refused as insufficient.
    auto refusal = connected_ ? SpendRefusal(balance_, amount) : std::optional<std::string>("not connected");
    if (refusal) {
      Report(Failure(OfferwallEventType::SpendFailed, "", *refusal, amount));
      return;
    }
    // SpendRefusal has ruled out amounts below 1 or above the balance, so this cannot take it
    // below zero.
    balance_ -= amount;
    OfferwallEvent event{OfferwallEventType::SpendSucceeded};
    event.currency = currency_;
    event.amount = amount;
    event.balance = ClampToInt(balance_);
    Report(event);
  });
}

void PlaceholderOfferwallSdk::Report(const OfferwallEvent& event) { Emit(event); }

void PlaceholderOfferwallSdk::Later(OfferwallEvent event) {
  // The closure owns the event, because the caller's copy is gone by the time it is delivered.
  queue_.Schedule(0.0, [this, event = std::move(event)] { Report(event); });
}

OfferwallEvent PlaceholderOfferwallSdk::Failure(OfferwallEventType type, std::string placement, std::string error, int amount) {
  OfferwallEvent event{type};
  event.placement = std::move(placement);
  event.error = std::move(error);
  event.amount = amount;
  return event;
}

}  // namespace engine
