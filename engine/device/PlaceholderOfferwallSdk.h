#pragma once
#include <set>
#include <string>

#include "engine/device/DelayQueue.h"
#include "engine/device/OfferwallSdk.h"

namespace engine {

struct PlaceholderOfferwallTiming {
  double connect = 0.5;
  double content = 0.5;
  double show = 0.2;
  double close = 0.1;
  double request = 0.3;  // a balance query or a spend, answered in the order asked
};

// The desktop's offerwall: a panel the engine draws (AdvertPlaceholderView) with a close
// control; tapping the panel counts as a completed offer that earns `offerAmount`. The balance
// is kept here in place of a server; events come on the real-time clock the owner advances.
class PlaceholderOfferwallSdk : public OfferwallSdk {
 public:
  explicit PlaceholderOfferwallSdk(PlaceholderOfferwallTiming timing = {});

  void Connect(const AdvertSettings& settings) override;
  bool IsConnected() const override { return connected_; }
  void RequestContent(const std::string& placement) override;
  bool IsContentReady(const std::string& placement) const override { return ready_.contains(placement); }
  void ShowContent(const std::string& placement) override;
  bool IsShowing() const override { return showing_ && !closing_; }
  void RequestBalance() override;
  void Spend(int amount) override;

  void Advance(double realSeconds) { queue_.Advance(realSeconds); }
  // The panel's close control; false when it is not open or already closing.
  bool Close();
  // A tap on the open panel: one completed offer.
  bool Click();
  // Credits the balance (saturating); amounts of 0 or less are ignored.
  void Earn(int amount);

  long long balance() const { return balance_; }
  void SetCurrencyName(std::string name) { currency_ = std::move(name); }
  void SetOfferAmount(int amount) { offerAmount_ = amount; }

 private:
  void Report(const OfferwallEvent& event);
  void Later(OfferwallEvent event);
  static OfferwallEvent Failure(OfferwallEventType type, std::string placement, std::string error, int amount = 0);

  PlaceholderOfferwallTiming timing_;
  DelayQueue queue_;
  bool connected_ = false;
  bool connecting_ = false;
  std::set<std::string> ready_;
  std::set<std::string> requesting_;
  bool showing_ = false;
  bool closing_ = false;
  std::string shownPlacement_;
  long long balance_ = 0;
  std::string currency_ = "coins";
  int offerAmount_ = 10;
};

}  // namespace engine
