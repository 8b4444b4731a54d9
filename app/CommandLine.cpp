/*
 * Turns the argument list into a CommandLine and supplies the help text. Parse reads from left to
 * right and returns at the first mistake with error set, so the caller has to look at error before
 * using the other fields. Numbers go through ParseNumber, which accepts a text only as a whole.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace quorvel {
namespace {

// Empty when the text is not entirely a number or does not fit T: "12x" stops at the x, and "-1"
// fails for an unsigned type.
template <class T>
std::optional<T> ParseNumber(const std::string& text) {
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

const char* CommandLine::Usage() {
#ifdef QUORVEL_DEBUG_TOOLS
#define QUORVEL_DEBUG_USAGE "  --debug             turn the debug switch on\n"
#else
#define QUORVEL_DEBUG_USAGE ""
#endif
  return "usage: quorvel [options]\n"
         "  --headless          run without a window or audio device, at fixed 1/60 s frames\n"
         "  --frames N          stop after N frames (headless without it: until interrupted)\n"
         "  --seed N            seed the random source\n"
         "  --data-dir DIR      keep the saved preferences in DIR\n"
         "  --screenshot FILE   write the last frame to FILE (PNG)\n"
         QUORVEL_DEBUG_USAGE
         "  --help              show this text\n"
         "Without a display the game runs headless.\n";
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
  CommandLine c;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves the loop's own index on, so the value is not read again as an option; "--seed --help"
    // takes "--help" as the seed's text and fails.
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    if (a == "--headless") {
      c.headless = true;
    } else if (a == "--help" || a == "-h") {
      c.help = true;
    } else if (a == "--debug") {
#ifdef QUORVEL_DEBUG_TOOLS
      c.debug = true;
#else
      c.error = "--debug exists only in the build with the developer tools";
      return c;
#endif
    } else if (a == "--frames" || a == "--seed" || a == "--data-dir" || a == "--screenshot") {
      auto v = value();
      // An empty value would quietly fall back to the player's own data folder, or drop the shot.
      if (!v || v->empty()) {
        c.error = a + " needs a value";
        return c;
      }
      if (a == "--frames") {
        c.frames = ParseNumber<int>(*v);
        // Zero is accepted and means that no frame is run.
        if (!c.frames || *c.frames < 0) c.error = "--frames takes a whole number of frames, not " + *v;
      } else if (a == "--seed") {
        c.seed = ParseNumber<uint64_t>(*v);
        if (!c.seed) c.error = "--seed takes a whole number, not " + *v;
      } else if (a == "--data-dir") {
        c.dataDir = *v;
      } else {
        c.screenshot = *v;
      }
      if (!c.error.empty()) return c;
    } else {
      c.error = "unknown option " + a;
      return c;
    }
  }
  return c;
}

}  // namespace quorvel
