#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/datastore/LocalDataStore.h"
#include "engine/datastore/MemoryBackend.h"

namespace engine {

// The test double: the in-process store on memory, with the same rules and functions, plus
// what a test needs to drive a caller through every course of a request:
// - faults for the next requests, one each in order: an error (nothing applied) or an empty
//   answer (nothing applied; no objects, a count of 0, a null function result);
// - hold: answers wait until Release;
// - late delivery: answers come after N polls instead of the next one;
// - the call log; seeding with full rights; a fixed update time.
class MemoryDataStore : public LocalDataStore {
 public:
  struct Fault {
    enum class Kind { None, Error, Empty };
    Kind kind = Kind::None;
    DataError error{DataErrorCode::kConnectionFailed, "The connection failed."};
    static Fault Pass() { return {}; }
    static Fault Fail(DataError e = {DataErrorCode::kConnectionFailed, "The connection failed."}) {
      return {Kind::Error, std::move(e)};
    }
    static Fault Empty() { return {Kind::Empty, {}}; }
  };
  struct LoggedCall {
    std::string kind;    // "find", "count", "save" or "call"
    std::string target;  // the class or the function
  };

  MemoryDataStore();

  void FaultNext(Fault fault) { faults_.push_back(std::move(fault)); }
  void Hold(bool hold) { hold_ = hold; }
  // Hands over every held answer at the next Poll.
  void Release() { ReleaseHeld(); }
  void DelayAnswers(int polls) { delay_ = polls; }

  const std::vector<LoggedCall>& calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }
  int CallCount(std::string_view kind, std::string_view target = {}) const;

  // Stores the object as it is, with full rights and no answer to wait for.
  DataObject Seed(DataObject object);
  // Update times and the functions' now; unset goes back to the device clock.
  void SetUpdateTime(std::optional<DateTime> time) { fixedTime_ = time; }

 protected:
  void Dispatch(const CallInfo& info, Outcome outcome) override;
  DateTime ClockNow() const override;

 private:
  std::deque<Fault> faults_;
  std::vector<LoggedCall> calls_;
  std::optional<DateTime> fixedTime_;
  bool hold_ = false;
  int delay_ = 1;
};

}  // namespace engine
