#pragma once
#include <string>

#include "app/CommandLine.h"

namespace quorvel {

// Builds the engine with its systems, registers the game, and runs the frame loop.
class Application {
 public:
  explicit Application(CommandLine options);
  int Run();

  // True when no display is reachable, so the program must run headless.
  static bool NoDisplay();

 private:
  std::string DataDir() const;

  CommandLine options_;
};

}  // namespace quorvel
