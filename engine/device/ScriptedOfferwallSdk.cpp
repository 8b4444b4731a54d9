/*
 * Calls are logged as text; balance queries and spends also join one queue, from which RespondNext
 * and FailNext take the front entry and answer it with one event. A spend is checked against the
 * balance when it is answered, not when it is asked for, so earlier spends in the queue count.
 */
#include "engine/device/ScriptedOfferwallSdk.h"

#include <climits>

namespace engine {
namespace {

// The stored balance stays whole and only the reported number is cut: with a 32-bit int,
// 3,000,000,000 is reported as 2,147,483,647.
int ClampToInt(long long value) { return value > INT_MAX ? INT_MAX : static_cast<int>(value); }

}  // namespace

void ScriptedOfferwallSdk::Connect(const AdvertSettings& /*settings*/) { calls_.push_back("Connect"); }

void ScriptedOfferwallSdk::RequestContent(const std::string& placement) { calls_.push_back("RequestContent " + placement); }

void ScriptedOfferwallSdk::ShowContent(const std::string& placement) {
  calls_.push_back("ShowContent " + placement);
  if (!showing_ && ready_.erase(placement) > 0) showing_ = true;
}

void ScriptedOfferwallSdk::RequestBalance() {
  calls_.push_back("RequestBalance");
  waiting_.push_back({false, 0});
}

void ScriptedOfferwallSdk::Spend(int amount) {
  calls_.push_back("Spend " + std::to_string(amount));
  waiting_.push_back({true, amount});
}

void ScriptedOfferwallSdk::Fire(const OfferwallEvent& event) {
  if (event.type == OfferwallEventType::Connected) connected_ = true;
  if (event.type == OfferwallEventType::ContentReady) ready_.insert(event.placement);
  if (event.type == OfferwallEventType::ContentDismissed) showing_ = false;
  Emit(event);
}

bool ScriptedOfferwallSdk::RespondNext() {
  if (waiting_.empty()) return false;
  // Taken off the queue before the event goes out, so a listener that asks again joins the end and
  // no entry is answered twice.
  Waiting next = waiting_.front();
  waiting_.pop_front();
  OfferwallEvent event;
  event.currency = currency_;
  if (!next.spend) {
    event.type = OfferwallEventType::BalanceReceived;
  } else if (auto refusal = SpendRefusal(balance_, next.amount)) {
    // A refused spend leaves the balance alone. The fresh event replaces the one that had the
    // currency set, and the early return skips the balance field.
    event = OfferwallEvent(OfferwallEventType::SpendFailed);
    event.amount = next.amount;
    event.error = *refusal;
    Emit(event);
    return true;
  } else {
    // With a balance of 100, an accepted spend of 30 stores 70, and the event carries amount 30
    // and balance 70.
    balance_ -= next.amount;
    event.type = OfferwallEventType::SpendSucceeded;
    event.amount = next.amount;
  }
  event.balance = ClampToInt(balance_);
  Emit(event);
  return true;
}

bool ScriptedOfferwallSdk::FailNext(const std::string& error) {
  if (waiting_.empty()) return false;
  Waiting next = waiting_.front();
  waiting_.pop_front();
  OfferwallEvent event{next.spend ? OfferwallEventType::SpendFailed : OfferwallEventType::BalanceFailed};
  event.amount = next.amount;
  event.error = error;
  Emit(event);
  return true;
}

}  // namespace engine
