#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The one debug log. Lines carry a tag (usually the class that writes them); each tag can be
// switched off, and the whole log can be switched off as the game does at start-up. Captures
// see every line regardless of the switches, so tests can read what the game wrote.
class Log {
 public:
  struct Line {
    std::string tag;
    std::string text;
  };

  static void Write(std::string_view tag, std::string_view text);
  static void SetEnabled(bool enabled);
  static bool IsEnabled();
  static void SetTagEnabled(std::string_view tag, bool enabled);
  static bool IsTagEnabled(std::string_view tag);
  // Where printed lines go; stderr unless replaced.
  static void SetSink(std::function<void(const Line&)> sink);

  // Collects every line written while it lives, even with logging off.
  class Capture {
   public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    std::size_t Count(std::string_view text) const;
    void Clear() { lines_.clear(); }

   private:
    friend class Log;
    std::vector<Line> lines_;
  };
};

}  // namespace engine
