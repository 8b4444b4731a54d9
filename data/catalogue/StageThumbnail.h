#pragma once
#include <string>

// A court of the court selection: its template and its thumbnail sprite.
struct StageThumbnail {
  std::string objName;    // template "Stage/" + objName
  std::string thumbnail;  // sprite name
  std::string name;       // label of the generated thumbnail
};
