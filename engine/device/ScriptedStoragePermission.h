#pragma once
#include <optional>
#include <vector>

#include "engine/device/StoragePermission.h"

namespace engine {

// A permission whose answers the test gives. With an automatic answer set, requests are
// answered at once; without one they wait for Reply.
class ScriptedStoragePermission : public StoragePermission {
 public:
  explicit ScriptedStoragePermission(PermissionStatus status = PermissionStatus::Unknown) : status_(status) {}

  PermissionStatus status() const override { return status_; }
  bool IsWaiting() const override { return !waiting_.empty(); }
  void Request(Answer answer) override;

  void SetStatus(PermissionStatus status) { status_ = status; }
  void SetAutomaticAnswer(std::optional<bool> granted) { automatic_ = granted; }
  // Answers every waiting request and keeps the answer as the status.
  void Reply(bool granted);
  int requestCount() const { return requests_; }

 private:
  PermissionStatus status_;
  std::optional<bool> automatic_;
  std::vector<Answer> waiting_;
  int requests_ = 0;
};

}  // namespace engine
