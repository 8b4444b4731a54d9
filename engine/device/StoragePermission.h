#pragma once
#include <functional>

namespace engine {

enum class PermissionStatus { Unknown, Granted, Denied };

// The permission to write pictures to shared storage. A request answers later, once, with
// whether the permission is held; until then the permission is waiting.
class StoragePermission {
 public:
  using Answer = std::function<void(bool granted)>;

  virtual ~StoragePermission() = default;
  virtual PermissionStatus status() const = 0;
  virtual bool IsWaiting() const = 0;
  virtual void Request(Answer answer) = 0;

  bool IsGranted() const { return status() == PermissionStatus::Granted; }
};

}  // namespace engine
