#pragma once
#include <functional>
#include <string>

#include "engine/datetime/DateTime.h"

// What the title asks of the backend client: the server clock request, the server clock and
// the server's release switches. The program's form hands them to the backend client; tests
// install their own.
class TitleServer {
 public:
  enum class RESULT { ACCESS = 0, FALSE = 1, SUCCESS = 2, OLD_VERSION = 3, SERVER_INFO = 4, SERVER_STOP = 5, NOT_FOUND = 6 };
  // The fields of the server record the title reads.
  struct ServerData {
    int appNum = 0;
    int appTextNum = 0;
    int nativeNum = 0;
    std::string showAppData;
    std::string showNativeData;
    std::string message;
  };
  struct ReturnData {
    RESULT result = RESULT::FALSE;
    ServerData serverData;
  };
  using CallBackData = std::function<void(ReturnData)>;

  virtual ~TitleServer() = default;
  // Calls `callBack` exactly once with the request's outcome.
  virtual void CallTime(CallBackData callBack) = 0;
  virtual engine::DateTime GetClock() = 0;
  // Entry `index` (0 to 19) of the server record's release-dialog list is 1.
  virtual bool isShowReleaseDialog(int index) = 0;

  // The installed form, or the program's form on the backend client.
  static TitleServer& Current();
  // Not owned; nullptr goes back to the program's form.
  static void Install(TitleServer* server);
};
