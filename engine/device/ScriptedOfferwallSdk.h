#pragma once
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/device/OfferwallSdk.h"

namespace engine {

// The tests' offerwall: it records every call as a line of text ("Spend 30"), keeps balance
// queries and spends waiting in the order asked, and answers them when the test says so,
// with the balance the test set. Fire sends any other event at once.
class ScriptedOfferwallSdk : public OfferwallSdk {
 public:
  void Connect(const AdvertSettings& settings) override;
  bool IsConnected() const override { return connected_; }
  void RequestContent(const std::string& placement) override;
  bool IsContentReady(const std::string& placement) const override { return ready_.contains(placement); }
  void ShowContent(const std::string& placement) override;
  bool IsShowing() const override { return showing_; }
  void RequestBalance() override;
  void Spend(int amount) override;

  // Connected marks the SDK connected, ContentReady the placement ready, ContentDismissed ends
  // the showing; every event goes to the listeners now.
  void Fire(const OfferwallEvent& event);
  void SetBalance(long long balance) { balance_ = balance; }
  long long balance() const { return balance_; }
  // Answers the oldest waiting query or spend as the server would; false when none waits.
  bool RespondNext();
  // Fails the oldest waiting query or spend with `error`; false when none waits.
  bool FailNext(const std::string& error);
  std::size_t waitingCount() const { return waiting_.size(); }

  const std::vector<std::string>& calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }
  void SetCurrencyName(std::string name) { currency_ = std::move(name); }

 private:
  struct Waiting {
    bool spend;
    int amount;
  };

  std::vector<std::string> calls_;
  std::deque<Waiting> waiting_;
  std::set<std::string> ready_;
  bool connected_ = false;
  bool showing_ = false;
  long long balance_ = 0;
  std::string currency_ = "coins";
};

}  // namespace engine
