#pragma once
#include "engine/device/StoragePermission.h"

namespace engine {

// A desktop program may always write to the user's folders.
class DesktopStoragePermission : public StoragePermission {
 public:
  PermissionStatus status() const override { return PermissionStatus::Granted; }
  bool IsWaiting() const override { return false; }
  void Request(Answer answer) override {
    if (answer) answer(true);
  }
};

}  // namespace engine
