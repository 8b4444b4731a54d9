/*
 * Keeps one log state for the process behind a mutex and passes each written line first to the
 * live captures, then to the sink or stderr. The switches are tested after the captures have their
 * copy, so they affect printed output only. Captures register on construction and unregister on
 * destruction under the same lock.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <set>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  bool enabled = true;
  std::set<std::string, std::less<>> disabledTags;
  std::vector<Log::Capture*> captures;
  std::function<void(const Log::Line&)> sink;
};

// Built on first use, so logging also works from the initialisers of other static objects.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log::Write(std::string_view tag, std::string_view text) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  Line line{std::string(tag), std::string(text)};
  for (Capture* c : s.captures) c->lines_.push_back(line);
  if (!s.enabled || s.disabledTags.contains(tag)) return;
  if (s.sink) {
    // Runs with the mutex held, so a sink must not call back into Log: std::mutex is not recursive
    // and the call would deadlock.
    s.sink(line);
  } else {
    std::fprintf(stderr, "[%s] %s\n", line.tag.c_str(), line.text.c_str());
  }
}

void Log::SetEnabled(bool enabled) {
  std::lock_guard lock(State().mutex);
  State().enabled = enabled;
}

bool Log::IsEnabled() {
  std::lock_guard lock(State().mutex);
  return State().enabled;
}

void Log::SetTagEnabled(std::string_view tag, bool enabled) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (enabled) {
    auto it = s.disabledTags.find(tag);
    if (it != s.disabledTags.end()) s.disabledTags.erase(it);
  } else {
    s.disabledTags.emplace(tag);
  }
}

bool Log::IsTagEnabled(std::string_view tag) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  return !s.disabledTags.contains(tag);
}

void Log::SetSink(std::function<void(const Line&)> sink) {
  std::lock_guard lock(State().mutex);
  State().sink = std::move(sink);
}

Log::Capture::Capture() {
  std::lock_guard lock(State().mutex);
  State().captures.push_back(this);
}

Log::Capture::~Capture() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.captures.erase(std::remove(s.captures.begin(), s.captures.end(), this), s.captures.end());
}

bool Log::Capture::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts lines, not occurrences: a line holding the text twice adds one. An empty text matches
// every line.
std::size_t Log::Capture::Count(std::string_view text) const {
  return static_cast<std::size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) {
    return l.text.find(text) != std::string::npos;
  }));
}

}  // namespace engine
