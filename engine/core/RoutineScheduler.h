#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class GameObject;

// Runs routines in the order they were started. A routine with an owner stops when the owner
// is destroyed or its object deactivated.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  RoutineHandle Start(Component* owner, Routine routine);
  // Starts a routine awaited by another; 0 when it ended at once.
  uint64_t StartChild(uint64_t parentId, Routine::Handle child);
  void Stop(RoutineHandle handle);
  void StopOwnedBy(const Component* owner);
  void StopOwnedByObject(const GameObject* object);
  void StopAll();
  bool IsRunning(RoutineHandle handle) const;
  std::size_t Count() const;

  void ResumeUpdatePhase(int frame);
  void ResumeEndOfFramePhase(int frame);

 private:
  struct Entry {
    Routine::Handle handle;
    uint64_t id = 0;
    uint64_t parent = 0;
    Ref<Component> owner;
    const Component* ownerPtr = nullptr;
    int suspendFrame = 0;
    bool running = false;
    bool finished = false;
  };

  Entry* FindEntry(uint64_t id);
  const Entry* FindEntry(uint64_t id) const;
  void ResumeEntry(std::size_t index, int frame);
  void Finish(Entry& entry);
  void StopId(uint64_t id);
  uint64_t Launch(Component* owner, Routine::Handle handle, uint64_t parent);
  void ResumePhase(YieldInstruction::Phase phase, int frame);
  void Compact();

  std::vector<Entry> entries_;
  uint64_t nextId_ = 1;
};

}  // namespace engine
