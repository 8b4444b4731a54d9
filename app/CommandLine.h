#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvel {

// What the quorvel program was asked to do.
struct CommandLine {
  bool headless = false;
  bool help = false;
  bool debug = false;              // the debug switch on (developer-tools builds only)
  std::optional<int> frames;       // stop after this many frames
  std::optional<uint64_t> seed;    // seed of the shared random source
  std::string dataDir;             // where the preference store lives; empty: the user's data folder
  std::string screenshot;          // PNG written after the last frame
  std::string error;               // set when the arguments could not be read

  static CommandLine Parse(const std::vector<std::string>& args);
  static const char* Usage();
};

}  // namespace quorvel
