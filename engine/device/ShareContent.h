#pragma once
#include <string>

namespace engine {

// What is handed to the share sheet or to a social posting call. Empty fields are left out.
struct ShareContent {
  std::string text;
  std::string url;
  std::string imagePath;

  bool operator==(const ShareContent&) const = default;
};

}  // namespace engine
