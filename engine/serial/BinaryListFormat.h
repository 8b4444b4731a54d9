#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// Generic lists in the binary object-graph format that the original game's stores hold
// (the .NET Remoting Binary Format: a header, the list class with _items/_size/_version,
// its item array, the end record). Only lists of texts and of date-time values are
// understood; any other graph reads as nothing, never as an object of some other kind.
class BinaryListFormat {
 public:
  // Date-times travel as their packed 64-bit value (ticks and kind).
  using TextList = std::vector<std::string>;
  using DateTimeList = std::vector<int64_t>;
  using List = std::variant<TextList, DateTimeList>;

  static std::vector<uint8_t> Write(const TextList& list);
  static std::vector<uint8_t> Write(const DateTimeList& list);
  // Reads one graph; bytes after its end record (the stream buffer's zero tail) are ignored.
  static std::optional<List> Read(const std::vector<uint8_t>& bytes);
};

}  // namespace engine
