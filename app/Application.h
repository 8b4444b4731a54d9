#pragma once
#include "app/CommandLine.h"

namespace quorvel {

// Runs the program that Program builds: its frame loop until the frame count, a quit request or
// an interrupt, then the screenshot asked for, the quit step and the final save.
class Application {
 public:
  explicit Application(CommandLine options);
  int Run();

 private:
  CommandLine options_;
};

}  // namespace quorvel
