/*
 * Parses the arguments after the program name and returns 2 for a mistake in them, 0 for help, and
 * otherwise the result of the application's run.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  quorvel::CommandLine options = quorvel::CommandLine::Parse(args);
  if (!options.error.empty()) {
    std::fprintf(stderr, "quorvel: %s\n%s", options.error.c_str(), quorvel::CommandLine::Usage());
    return 2;
  }
  if (options.help) {
    std::fputs(quorvel::CommandLine::Usage(), stdout);
    return 0;
  }
  return quorvel::Application(std::move(options)).Run();
}
