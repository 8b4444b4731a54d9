#pragma once
#include <cstdint>
#include <string>

#include "framework/core/SingletonCustom.h"

// Asks the device whether the game may write to the pictures folder. The answer arrives later
// as a call of `OnRequestPermissions` with "true" or "false".
class PermissionsCheck : public SingletonCustom<PermissionsCheck> {
 public:
  static constexpr const char* kPermission = "WRITE_EXTERNAL_STORAGE";
  // An unanswered check is given up (not granted) after this many real seconds.
  static constexpr float kAnswerTimeout = 10.0f;

  void Awake() override;
  void Update() override;

  void CheckPermissionContacts();
  void OnRequestPermissions(const std::string& result);
  bool IsPermit() const { return mResult; }
  bool IsCheckWait() const { return mCheckWait; }

 private:
  bool mResult = false;
  bool mCheckWait = false;
  double mAskedAt = 0.0;
  uint64_t mRequest = 0;
};
