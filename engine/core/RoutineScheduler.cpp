/*
 * Keeps started coroutines in a vector sorted by id and advances them one phase at a time. Launch
 * appends an entry and runs it to its first wait; after that, ResumePhase resumes entries whose
 * pending wait belongs to the phase and is ready, then Compact drops the ended ones. A resumed
 * routine may itself start or stop routines, so code that continues after a resume finds its entry
 * again by id. A routine stopped while running is only marked, and its frame is destroyed once it
 * gives control back.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  StopAll();
  Compact();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  return RoutineHandle(Launch(owner, routine.Release(), 0));
}

uint64_t RoutineScheduler::StartChild(uint64_t parentId, Routine::Handle child) {
  // The child takes over its parent's owner. If that owner has since been destroyed, the child
  // never runs: its frame is freed here and 0 is returned.
  const Entry* parent = FindEntry(parentId);
  Component* owner = parent ? parent->owner.get() : nullptr;
  if (parent && parent->ownerPtr && !owner) {
    child.destroy();
    return 0;
  }
  return Launch(owner, child, parentId);
}

uint64_t RoutineScheduler::Launch(Component* owner, Routine::Handle handle, uint64_t parent) {
  if (!handle) return 0;
  uint64_t id = nextId_++;
  handle.promise().scheduler = this;
  handle.promise().id = id;
  Entry entry;
  entry.handle = handle;
  entry.id = id;
  entry.parent = parent;
  entry.owner = owner;
  // The plain pointer is only compared, never followed. Set beside an empty Ref, it tells a
  // destroyed owner from a routine started without one.
  entry.ownerPtr = owner;
  entries_.push_back(std::move(entry));
  // Like any call, a routine runs at once up to its first wait.
  ResumeEntry(entries_.size() - 1, Time::FrameCount());
  const Entry* e = FindEntry(id);
  return e && !e->finished ? id : 0;
}

void RoutineScheduler::ResumeEntry(std::size_t index, int frame) {
  Routine::Handle h = entries_[index].handle;
  uint64_t id = entries_[index].id;
  entries_[index].running = true;
  h.resume();
  // The vector may have grown while the routine ran.
  Entry* e = FindEntry(id);
  if (!e) return;
  e->running = false;
  e->suspendFrame = frame;
  // Stopped during its own run: the frame could not be destroyed while executing, so it goes now.
  if (e->finished) {
    Finish(*e);
    return;
  }
  if (h.done()) {
    // Rethrown only to read its message; the exception ends this routine and does not reach the
    // others.
    if (h.promise().failure) {
      try {
        std::rethrow_exception(h.promise().failure);
      } catch (const std::exception& ex) {
        Log::Write("Routine", std::string("routine ended by an exception: ") + ex.what());
      } catch (...) {
        Log::Write("Routine", "routine ended by an exception");
      }
    }
    Finish(*e);
  }
}

void RoutineScheduler::Finish(Entry& entry) {
  if (entry.handle) entry.handle.destroy();
  entry.handle = {};
  entry.finished = true;
}

void RoutineScheduler::StopId(uint64_t id) {
  Entry* e = FindEntry(id);
  if (!e || e->finished) return;
  // Marked before anything else, so a repeated stop returns early. If 5 awaits 6 and 6 awaits 7,
  // stopping 5 stops all three.
  e->finished = true;
  if (!e->running) Finish(*e);
  // Routines awaited by a stopped routine stop with it.
  std::vector<uint64_t> children;
  for (const Entry& c : entries_) {
    if (c.parent == id && !c.finished) children.push_back(c.id);
  }
  for (uint64_t c : children) StopId(c);
}

void RoutineScheduler::Stop(RoutineHandle handle) { StopId(handle.id()); }

void RoutineScheduler::StopOwnedBy(const Component* owner) {
  std::vector<uint64_t> ids;
  for (const Entry& e : entries_) {
    if (!e.finished && e.ownerPtr == owner) ids.push_back(e.id);
  }
  for (uint64_t id : ids) StopId(id);
}

void RoutineScheduler::StopOwnedByObject(const GameObject* object) {
  std::vector<uint64_t> ids;
  for (const Entry& e : entries_) {
    if (e.finished || !e.ownerPtr) continue;
    Component* owner = e.owner.get();
    // Also takes routines whose owner is already gone; ownerless ones were skipped above.
    if (!owner || &owner->gameObject() == object || owner->gameObject().IsChildOf(*object)) ids.push_back(e.id);
  }
  for (uint64_t id : ids) StopId(id);
}

void RoutineScheduler::StopAll() {
  for (Entry& e : entries_) {
    if (!e.finished || e.handle) {
      e.finished = true;
      if (!e.running) Finish(e);
    }
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  const Entry* e = FindEntry(handle.id());
  return e && !e->finished;
}

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                [](const Entry& e) { return !e.finished; }));
}

RoutineScheduler::Entry* RoutineScheduler::FindEntry(uint64_t id) {
  if (id == 0) return nullptr;
  // Binary search works because ids only grow, entries are appended and Compact keeps their order.
  auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                             [](const Entry& e, uint64_t v) { return e.id < v; });
  return it != entries_.end() && it->id == id ? &*it : nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::FindEntry(uint64_t id) const {
  return const_cast<RoutineScheduler*>(this)->FindEntry(id);
}

void RoutineScheduler::ResumePhase(YieldInstruction::Phase phase, int frame) {
  // Routines started during this walk lie past the count and wait for a later one.
  std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.finished || e.running) continue;
    if (e.ownerPtr && !e.owner) {
      StopId(e.id);
      continue;
    }
    YieldInstruction& y = e.handle.promise().pending;
    if (y.phase != phase) continue;
    // A routine suspended in frame 7 resumes in Update from frame 8 on. End of frame has no such
    // check, so a wait for it can end in the same frame.
    if (phase == YieldInstruction::Phase::Update && e.suspendFrame >= frame) continue;
    if (y.ready && !y.ready()) continue;
    // Cleared before resuming, as the routine puts its next wait in the same place; y may dangle
    // once the frame is destroyed.
    y = {};
    ResumeEntry(i, frame);
  }
  Compact();
}

void RoutineScheduler::ResumeUpdatePhase(int frame) { ResumePhase(YieldInstruction::Phase::Update, frame); }

void RoutineScheduler::ResumeEndOfFramePhase(int frame) {
  ResumePhase(YieldInstruction::Phase::EndOfFrame, frame);
}

void RoutineScheduler::Compact() {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [](const Entry& e) { return e.finished && !e.running && !e.handle; }),
                 entries_.end());
}

}  // namespace engine
