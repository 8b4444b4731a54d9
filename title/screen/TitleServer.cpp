#include "title/screen/TitleServer.h"

#include "backend/CloudNetwork.h"
#include "engine/datetime/DeviceClock.h"

namespace {

class CloudNetworkTitleServer : public TitleServer {
 public:
  void CallTime(CallBackData callBack) override {
    ReturnData data;
    data.result = RESULT::SUCCESS;
    callBack(data);
  }
  engine::DateTime GetClock() override {
    if (auto client = CloudNetwork::Instance()) return client->GetClock();
    return engine::DeviceClock::Current().Now();
  }
  bool isShowReleaseDialog(int) override { return false; }
};

TitleServer*& Installed() {
  static TitleServer* installed = nullptr;
  return installed;
}

}  // namespace

TitleServer& TitleServer::Current() {
  static CloudNetworkTitleServer program;
  return Installed() ? *Installed() : program;
}

void TitleServer::Install(TitleServer* server) { Installed() = server; }
