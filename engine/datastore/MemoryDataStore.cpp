/*
 * Answers requests from memory and lets a test steer them: Dispatch logs each request, takes at
 * most one fault from the front of the queue, and hands the chosen answer to Enqueue with the
 * delay and hold settings of that moment.
 */
#include "engine/datastore/MemoryDataStore.h"

#include <algorithm>

namespace engine {

MemoryDataStore::MemoryDataStore() : LocalDataStore(std::make_unique<MemoryBackend>()) {}

// An empty target counts the calls of that kind to any target.
int MemoryDataStore::CallCount(std::string_view kind, std::string_view target) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const LoggedCall& c) {
    return c.kind == kind && (target.empty() || c.target == target);
  }));
}

DataObject MemoryDataStore::Seed(DataObject object) {
  backend().Save(object, Now());
  return object;
}

DateTime MemoryDataStore::ClockNow() const {
  return fixedTime_ ? *fixedTime_ : LocalDataStore::ClockNow();
}

void MemoryDataStore::Dispatch(const CallInfo& info, Outcome outcome) {
  calls_.push_back({info.kind, info.target});
  // With no fault queued this keeps its default kind, None, and the request runs.
  Fault fault;
  if (!faults_.empty()) {
    fault = std::move(faults_.front());
    faults_.pop_front();
  }
  std::function<void()> answer;
  switch (fault.kind) {
    case Fault::Kind::Error: answer = outcome.fail(fault.error); break;
    case Fault::Kind::Empty: answer = outcome.empty(); break;
    case Fault::Kind::None: answer = outcome.run(); break;
  }
  Enqueue(std::move(answer), delay_, hold_);
}

}  // namespace engine
