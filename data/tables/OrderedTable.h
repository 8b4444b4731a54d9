#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <utility>

// A fixed table from integer keys to values that keeps and enumerates its entries in the
// order they were written. Callers walk it in that order, take its first key, or use a key's
// position as an index, so a hashed dictionary would not do.
template <typename V, std::size_t N>
class OrderedTable {
 public:
  using Entry = std::pair<int, V>;

  constexpr explicit OrderedTable(std::array<Entry, N> entries) : entries_(entries) {}

  constexpr std::size_t Count() const { return N; }
  constexpr bool ContainsKey(int key) const { return IndexOf(key) >= 0; }

  // Position of the key in the table, or -1.
  constexpr int IndexOf(int key) const {
    for (std::size_t i = 0; i < N; ++i) {
      if (entries_[i].first == key) return static_cast<int>(i);
    }
    return -1;
  }

  constexpr std::optional<V> TryGet(int key) const {
    int i = IndexOf(key);
    if (i < 0) return std::nullopt;
    return entries_[static_cast<std::size_t>(i)].second;
  }

  // The value of a key that must be present, as a dictionary's indexer.
  constexpr const V& at(int key) const {
    int i = IndexOf(key);
    if (i < 0) throw std::out_of_range("key not in table");
    return entries_[static_cast<std::size_t>(i)].second;
  }

  constexpr int KeyAt(std::size_t index) const { return entries_.at(index).first; }
  constexpr const V& ValueAt(std::size_t index) const { return entries_.at(index).second; }

  constexpr std::array<int, N> Keys() const {
    std::array<int, N> keys{};
    for (std::size_t i = 0; i < N; ++i) keys[i] = entries_[i].first;
    return keys;
  }

  // Position of the first key, in table order, that is not smaller than `value`; -1 when none.
  // The ranking rewards are paid this way: rank bounds in ascending order.
  constexpr int IndexOfFirstKeyAtLeast(int value) const {
    for (std::size_t i = 0; i < N; ++i) {
      if (entries_[i].first >= value) return static_cast<int>(i);
    }
    return -1;
  }

  constexpr auto begin() const { return entries_.begin(); }
  constexpr auto end() const { return entries_.end(); }

 private:
  std::array<Entry, N> entries_;
};
