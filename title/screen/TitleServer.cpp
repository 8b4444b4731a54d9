/*
 * Gives the title one access point to the backend, with CloudNetwork behind it by default and a
 * replaceable server in front. Each call looks CloudNetwork up again and has an answer ready for
 * when there is none.
 */
#include "title/screen/TitleServer.h"

#include "backend/CloudNetwork.h"
#include "engine/datetime/DeviceClock.h"

namespace {

// The title's record of the backend client's result: the result and the server fields it reads.
TitleServer::ReturnData FromClient(const ::ReturnData& client) {
  TitleServer::ReturnData data;
  // Converts by number, so both enums must keep the same values.
  data.result = static_cast<TitleServer::RESULT>(client.result);
  const ::ReturnData::ServerData& server = client.serverData;
  data.serverData = {server.appNum, server.appTextNum, server.nativeNum, server.showAppData, server.showNativeData, server.message};
  return data;
}

class CloudNetworkTitleServer : public TitleServer {
 public:
  void CallTime(CallBackData callBack) override {
    auto client = CloudNetwork::Instance();
    if (!client) {
      // Without a client the callback runs before CallTime returns, carrying the default result
      // FALSE.
      callBack(ReturnData{});
      return;
    }
    client->CallTime([callBack = std::move(callBack)](::ReturnData data) { callBack(FromClient(data)); });
  }
  engine::DateTime GetClock() override {
    if (auto client = CloudNetwork::Instance()) return client->GetClock();
    // Falls back to the device's own clock.
    return engine::DeviceClock::Current().Now();
  }
  bool isShowReleaseDialog(int index) override {
    auto client = CloudNetwork::Instance();
    return client && client->isShowReleaseDialog(index);
  }
};

// The pointer is not owned, so an installed server must outlive its use.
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
