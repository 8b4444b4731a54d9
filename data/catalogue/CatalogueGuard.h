#pragma once
#include <string>
#include <string_view>

#include "engine/core/Log.h"

// The catalogues' answer to a number past the end: an error line of the catalogue's text and
// the number, and row 0. Negative numbers get the same answer rather than reading outside.
inline int GuardCatalogueNo(int no, int count, std::string_view tag, std::string_view text) {
  if (no >= 0 && no < count) return no;
  engine::Log::Write(tag, std::string(text) + std::to_string(no));
  return 0;
}
