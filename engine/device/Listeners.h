#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// An ordered list of callbacks for one event type. A listener may add or remove listeners
// (itself included) while an event is being delivered: removed ones are not called again,
// added ones first hear the next event.
template <class Event>
class Listeners {
 public:
  using Callback = std::function<void(const Event&)>;

  int Add(Callback callback) {
    int id = ++lastId_;
    entries_.push_back({id, std::move(callback)});
    return id;
  }
  void Remove(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }
  void Clear() { entries_.clear(); }
  std::size_t size() const { return entries_.size(); }

  void Emit(const Event& event) {
    std::vector<int> ids;
    ids.reserve(entries_.size());
    for (const auto& e : entries_) ids.push_back(e.id);
    for (int id : ids) {
      auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
      if (it == entries_.end()) continue;
      Callback call = it->callback;  // a copy: the listener may remove itself while running
      call(event);
    }
  }

 private:
  struct Entry {
    int id;
    Callback callback;
  };
  std::vector<Entry> entries_;
  int lastId_ = 0;
};

}  // namespace engine
