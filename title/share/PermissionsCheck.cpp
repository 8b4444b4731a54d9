#include "title/share/PermissionsCheck.h"

#include <any>

#include "engine/core/GameObject.h"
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
  engine::Ref<engine::GameObject> object(gameObject());
  engine::DeviceServices::Current().storagePermission().Request([object, request, this](bool granted) {
    // An answer to a check that was given up, or to an object that is gone, is dropped.
    if (!object || request != mRequest || !mCheckWait) return;
    object->SendMessage("OnRequestPermissions", std::string(granted ? "true" : "false"));
  });
}

bool PermissionsCheck::OnMessage(std::string_view message, const std::any& argument) {
  if (message != "OnRequestPermissions") return false;
  const auto* text = std::any_cast<std::string>(&argument);
  OnRequestPermissions(text ? *text : std::string());
  return true;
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
