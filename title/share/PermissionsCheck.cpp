#include "title/share/PermissionsCheck.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceServices.h"

namespace {
constexpr const char* kLogTag = "PermissionsCheck";
}

void PermissionsCheck::Awake() { mCheckWait = false; }

void PermissionsCheck::CheckPermissionContacts() {
  mCheckWait = true;
  mAskedAt = engine::Time::RealtimeExact();
  uint64_t request = ++mRequest;
  engine::Ref<PermissionsCheck> self(*this);
  engine::DeviceServices::Current().storagePermission().Request([self, request](bool granted) {
    // An answer to a check that was given up, or to a check that is gone, is dropped.
    if (!self || request != self->mRequest || !self->mCheckWait) return;
    self->OnRequestPermissions(granted ? "true" : "false");
  });
}

// Only a plain "true" grants: any other answer counts as refused.
void PermissionsCheck::OnRequestPermissions(const std::string& result) {
  mResult = result == "true";
  engine::Log::Write(kLogTag, "結果:" + result);
  mCheckWait = false;
}

void PermissionsCheck::Update() {
  if (!mCheckWait || engine::Time::RealtimeExact() - mAskedAt < kAnswerTimeout) return;
  engine::Log::Write(kLogTag, "no answer");
  mResult = false;
  mCheckWait = false;
}
