#pragma once
#include <string>

#include "backend/records/ArgData.h"

// The result of one battle as it was first sent, under the battle id the rival search got from
// the server. A retry of the request sends it again under the same id and repeats only the
// sides not yet confirmed, so nothing is applied or listed twice.
struct PendingBattleResult {
  std::string battleId;
  ArgData::BattleResult result;
  bool myDone = false;
  bool rivalDone = false;

  bool Holds(const std::string& id) const { return !battleId.empty() && battleId == id; }
};
