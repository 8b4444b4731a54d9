/*
 * Spawns the built binary with the caller's arguments, blocks until it ends and turns its wait
 * status into an exit code. The child inherits this process's environment, and its output streams
 * are redirected before it starts.
 */
#pragma once
#include <fcntl.h>
#include "engine/core/BuildPaths.h"
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

// Runs the real program as a player's launch would. Its output is dropped; what it writes to
// stderr is kept in `errorFile` (when given) and returned.
struct ProgramRun {
  // Stays -1 when the spawn fails or a signal ends the child, which no normal exit code (0 to 255)
  // can equal.
  int exitCode = -1;
  std::string errors;
};

inline ProgramRun RunQuorvel(std::vector<std::string> args, const std::string& errorFile = "") {
  std::string program = std::string(engine::BuildPaths::BinaryDir()) + "/quorvel";
  args.insert(args.begin(), program);
  // These pointers lead into the strings of args, so args must not change between here and the
  // spawn.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  const char* errors = errorFile.empty() ? "/dev/null" : errorFile.c_str();
  posix_spawn_file_actions_addopen(&actions, 2, errors, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ProgramRun run;
  if (spawned != 0) return run;
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  if (!errorFile.empty()) {
    std::ifstream in(errorFile, std::ios::binary);
    run.errors.assign(std::istreambuf_iterator<char>(in), {});
  }
  return run;
}
