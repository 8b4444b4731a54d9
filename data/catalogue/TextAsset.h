#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text assets loaded by name from assets/text/<name>.txt, and the one-entry-per-line lists
// made of them.
class TextAsset {
 public:
  // Gives the text of a named asset, or nothing when there is none. Tests replace it.
  using Source = std::function<std::optional<std::string>(std::string_view name)>;

  static Source FileSource(std::string directory);
  static std::string FileName(std::string_view name) { return std::string(name) + ".txt"; }

  // Splits at line breaks and removes every carriage return and line feed from each entry.
  // The break that ends the last line does not make an entry of its own. Throws DataLoadError
  // for an empty line, text that is not UTF-8, or an empty list.
  static std::vector<std::string> ParseLines(std::string_view fileName, std::string_view text);

  // Length in UTF-16 units, the unit the game's name rules count in.
  static int CharCount(std::string_view utf8);
  static bool IsValidUtf8(std::string_view text);
};
