#pragma once
#include <filesystem>

namespace engine {

// What the SQLite-backed stores share about their files on disk.
class SqliteFile {
 public:
  // A file of no bytes is what a failed copy leaves, not a new store: SQLite would take it for
  // one. A database made by CreateWhole always has its header in the main file.
  static bool IsEmpty(const std::filesystem::path& file);
  // A new file appears whole, its header written, by a link from a side file: a file of no
  // bytes is then never one of ours, whatever moment a run was killed at, and a file another
  // process made meanwhile is never replaced. When this cannot be done the open goes on as usual.
  static void CreateWhole(const std::filesystem::path& file);
};

}  // namespace engine
