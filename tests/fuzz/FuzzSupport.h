#pragma once
// Included once by each harness: a harness is one program.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

// A broken invariant of a harness: print it and abort, so libFuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                                \
  do {                                                                                       \
    if (!(condition)) {                                                                      \
      std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                          \
    }                                                                                        \
  } while (false)

// The game logs every refused input; printing millions of lines would be most of the run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEnabled(false);
  return 0;
}
