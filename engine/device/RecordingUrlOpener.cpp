/*
 * Links that passed the check in Open are recorded here, and each is reported as opened.
 */
#include "engine/device/RecordingUrlOpener.h"

namespace engine {

const std::string& RecordingUrlOpener::last() const {
  // Static because a reference to it is returned and must outlive the call.
  static const std::string none;
  return opened_.empty() ? none : opened_.back();
}

bool RecordingUrlOpener::OpenChecked(const std::string& url) {
  opened_.push_back(url);
  return true;
}

}  // namespace engine
