#pragma once
#include <deque>
#include <functional>

#include "engine/device/OfferwallSdk.h"
#include "services/ads/AdManager.h"

// AdManager's offerwall port on the device's offerwall SDK. The SDK answers balance requests
// and spends in the order they were made, so each answer goes to the oldest waiting caller.
class DeviceOfferwallPort : public AdManager::OfferwallPort {
 public:
  explicit DeviceOfferwallPort(engine::OfferwallSdk& sdk);
  ~DeviceOfferwallPort() override;
  DeviceOfferwallPort(const DeviceOfferwallPort&) = delete;
  DeviceOfferwallPort& operator=(const DeviceOfferwallPort&) = delete;

  void Start(std::function<void(bool connected)> connection) override;
  void Connect() override;
  void PrepareContent() override;
  bool IsConnected() const override;
  bool IsContentReady() const override;
  void ShowPlacement() override;
  void RequestBalance(std::function<void(bool ok, int balance)> answer) override;
  void Spend(int amount, std::function<void(bool ok)> confirmed) override;

 private:
  void OnEvent(const engine::OfferwallEvent& event);

  engine::OfferwallSdk& sdk_;
  int subscription_ = 0;
  std::function<void(bool)> connection_;
  std::deque<std::function<void(bool, int)>> balanceAnswers_;
  std::deque<std::function<void(bool)>> spendAnswers_;
};
