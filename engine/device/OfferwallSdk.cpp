/*
 * Judges a spend by amount first, then balance, so spending exactly everything passes.
 */
#include "engine/device/OfferwallSdk.h"

namespace engine {

std::optional<std::string> OfferwallSdk::SpendRefusal(long long balance, int amount) {
  if (amount <= 0) return "invalid amount";
  if (amount > balance) return "insufficient balance";
  return std::nullopt;
}

}  // namespace engine
