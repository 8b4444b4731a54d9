#pragma once
#include <string>
#include <vector>

#include "engine/device/UrlOpener.h"

namespace engine {

// Keeps every link it was asked to open, in order; used in tests and headless runs.
class RecordingUrlOpener : public UrlOpener {
 public:
  const std::vector<std::string>& opened() const { return opened_; }
  const std::string& last() const;
  void Clear() { opened_.clear(); }

 protected:
  bool OpenChecked(const std::string& url) override;

 private:
  std::vector<std::string> opened_;
};

}  // namespace engine
