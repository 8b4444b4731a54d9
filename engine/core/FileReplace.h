#pragma once
#include <cstddef>
#include <initializer_list>
#include <string>

namespace engine {

// Bytes to write, in order.
struct FilePart {
  const void* data;
  std::size_t size;
};

// Writes the parts to a file beside `path` and renames it over `path`, so a reader sees the old
// file or the whole new one, never half of it. The file beside is named per process, so two runs
// storing the same file never write into one. False, with nothing left behind, when a write fails.
bool ReplaceFile(const std::string& path, std::initializer_list<FilePart> parts);

}  // namespace engine
