#pragma once
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

class StepHub;

// Step TAKE_OVER: the server's takeOver function checks the code, moves the school to this
// installation, locks the old device out and issues a new code, which the device adopts with
// the school's id. A code that names no school (or could name none) ends NOT_FOUND, and the
// device keeps everything it had.
class TakeOverStep {
 public:
  static void Run(StepHub& hub, uint64_t generation);

  TakeOverStep() = delete;

 private:
  static void Finish(StepHub& hub, const nlohmann::json& answer);
};
