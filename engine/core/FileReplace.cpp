/*
 * Stores the parts under a per-process temporary name and moves them into place only once every
 * write and the close have succeeded.
 */
#include "engine/core/FileReplace.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace engine {

bool ReplaceFile(const std::string& path, std::initializer_list<FilePart> parts) {
  const std::string temporary = path + "." + std::to_string(getpid()) + ".tmp";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) return false;
  bool ok = true;
  for (const FilePart& part : parts) {
    if (part.size > 0) ok = ok && std::fwrite(part.data, 1, part.size, file) == part.size;
  }
  // Closing flushes buffered bytes, so it can fail after good writes. It stands first so that the
  // file is closed even when ok is already false.
  ok = std::fclose(file) == 0 && ok;
  std::error_code error;
  if (ok) std::filesystem::rename(temporary, path, error);
  if (!ok || error) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

}  // namespace engine
