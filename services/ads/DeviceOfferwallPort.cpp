/*
 * Connects AdManager to the offerwall SDK, whose answers arrive as events rather than return
 * values. Callers' callbacks wait in two queues, one for balances and one for spends, until
 * OnEvent matches them to the answers; the subscription lasts from constructor to destructor.
 */
#include "services/ads/DeviceOfferwallPort.h"

#include "engine/device/DeviceServices.h"

namespace {
const engine::AdvertSettings& Settings() { return engine::DeviceServices::Current().advertSettings(); }
const std::string& Placement() { return Settings().offerwallPlacement; }
}  // namespace

DeviceOfferwallPort::DeviceOfferwallPort(engine::OfferwallSdk& sdk) : sdk_(sdk) {
  subscription_ = sdk_.Subscribe([this](const engine::OfferwallEvent& e) { OnEvent(e); });
}

DeviceOfferwallPort::~DeviceOfferwallPort() { sdk_.Unsubscribe(subscription_); }

// The device's offerwall connects with its own settings at start-up; one that is connected
// already is reported so at once.
void DeviceOfferwallPort::Start(std::function<void(bool connected)> connection) {
  connection_ = std::move(connection);
  if (!sdk_.IsConnected()) {
    Connect();
  } else if (connection_) {
    connection_(true);
  }
}

void DeviceOfferwallPort::Connect() { sdk_.Connect(Settings()); }

void DeviceOfferwallPort::PrepareContent() { sdk_.RequestContent(Placement()); }

bool DeviceOfferwallPort::IsConnected() const { return sdk_.IsConnected(); }

bool DeviceOfferwallPort::IsContentReady() const { return sdk_.IsContentReady(Placement()); }

void DeviceOfferwallPort::ShowPlacement() { sdk_.ShowContent(Placement()); }

void DeviceOfferwallPort::RequestBalance(std::function<void(bool ok, int balance)> answer) {
  // Queued before the SDK is asked, so an answer that arrives during the call still finds its
  // callback. Spend keeps the same order.
  balanceAnswers_.push_back(std::move(answer));
  sdk_.RequestBalance();
}

void DeviceOfferwallPort::Spend(int amount, std::function<void(bool ok)> confirmed) {
  spendAnswers_.push_back(std::move(confirmed));
  sdk_.Spend(amount);
}

void DeviceOfferwallPort::OnEvent(const engine::OfferwallEvent& event) {
  using Type = engine::OfferwallEventType;
  bool balance = event.type == Type::BalanceReceived || event.type == Type::BalanceFailed;
  bool spend = event.type == Type::SpendSucceeded || event.type == Type::SpendFailed;
  if (balance && !balanceAnswers_.empty()) {
    auto answer = std::move(balanceAnswers_.front());
    // Removed before it is called, so the callback may make a new request without disturbing the
    // queue. If A and B both wait, the first answer goes to A even when it is a failure, which
    // reports balance 0.
    balanceAnswers_.pop_front();
    bool ok = event.type == Type::BalanceReceived;
    answer(ok, ok ? event.balance : 0);
  } else if (spend && !spendAnswers_.empty()) {
    auto answer = std::move(spendAnswers_.front());
    spendAnswers_.pop_front();
    answer(event.type == Type::SpendSucceeded);
  } else if ((event.type == Type::Connected || event.type == Type::ConnectFailed) && connection_) {
    connection_(event.type == Type::Connected);
  } else if (event.type == Type::ContentDismissed) {
    // Content that was dismissed is requested again for the next showing.
    sdk_.RequestContent(Placement());
  }
}
