/*
 * Request queues its callback even when an automatic answer is set, so both routes end in Reply.
 */
#include "engine/device/ScriptedStoragePermission.h"

#include <utility>

namespace engine {

void ScriptedStoragePermission::Request(Answer answer) {
  ++requests_;
  waiting_.push_back(std::move(answer));
  if (automatic_) Reply(*automatic_);
}

void ScriptedStoragePermission::Reply(bool granted) {
  status_ = granted ? PermissionStatus::Granted : PermissionStatus::Denied;
  // Emptied before the callbacks run, so a request made from one goes into a fresh list, not the
  // one being looped over.
  auto answers = std::exchange(waiting_, {});
  for (auto& answer : answers) {
    if (answer) answer(granted);
  }
}

}  // namespace engine
