#pragma once
#include <cstdint>

class StepHub;

// Step SIGN_UP: registers the school under the device's id through the server's signUp
// function, which makes the week record and its mirror once (a retry gets the same records
// back) and issues the installation's credential. The device's take-over code goes with it,
// so the code the device shows is the one the server knows.
class SignUpStep {
 public:
  static void Run(StepHub& hub, uint64_t generation);

  SignUpStep() = delete;
};
