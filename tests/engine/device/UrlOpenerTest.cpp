/*
 * Checks which links an opener passes on, using a recording opener that keeps accepted links in a
 * list. A link has to be absolute, well formed and of an allowed scheme; otherwise Open returns
 * false, the failure listener is told and a line is logged without the link's text.
 */
#include "engine/device/RecordingUrlOpener.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(UrlOpenerTest, OnlyAbsoluteLinksWithAnAllowedSchemeAreHandedOn) {
  struct Case {
    std::string url;
    bool opened;
  };
  // Schemes match in either case. The refused links include ones with no scheme or nothing after
  // it, schemes that are not allowed, and links whose scheme is allowed but which hold a space or
  // line break or are too long.
  const Case cases[] = {
      {"https://example.com/app?id=1&hl=jp", true},
      {"HTTP://example.com", true},
      {"market://details?id=com.example.app", true},
      {"itms-apps://apps.example.com/app/id123", true},
      {"https://example.com/R/msg/text/?%E3%81%82%0A", true},
      {"", false},
      {"example.com/page", false},
      {"://example.com", false},
      {"https:", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--flag", false},
      {"-https://example.com", false},
      {"https://example.com/" + std::string(9000, 'a'), false},
  };
  for (const auto& c : cases) {
    // A new opener for each case keeps the count below at 0 or 1.
    RecordingUrlOpener opener;
    EXPECT_EQ(opener.Open(c.url), c.opened) << c.url;
    EXPECT_EQ(opener.opened().size(), c.opened ? 1u : 0u) << c.url;
  }
}

TEST(UrlOpenerTest, TheFailureListenerHearsOfEveryLinkNotHandedOn) {
  RecordingUrlOpener opener;
  std::vector<std::string> failed;
  // The view does not own its text, so a copy is stored for the checks after the call.
  opener.SetFailureListener([&](std::string_view url) { failed.emplace_back(url); });
  opener.Open("https://example.com");
  opener.Open("file:///etc/passwd");
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0], "file:///etc/passwd");
}

TEST(UrlOpenerTest, ARefusedLinkIsLoggedWithoutItsText) {
  // Has to exist before Open runs, or the logged line would not be caught.
  Log::Capture capture;
  RecordingUrlOpener opener;
  EXPECT_FALSE(opener.Open("file:///home/secret"));
  ASSERT_EQ(capture.Lines().size(), 1u);
  // A link can carry private data, so its text must stay out of the log.
  EXPECT_EQ(capture.Lines()[0].text.find("secret"), std::string::npos);
}

TEST(UrlOpenerTest, SchemesCanBeAllowedAndWithdrawn) {
  RecordingUrlOpener opener;
  EXPECT_FALSE(opener.Open("line://msg/text/hello"));
  // Allowed in capitals, yet the lower-case link passes, so the list ignores case as well.
  opener.AllowScheme("LINE");
  EXPECT_TRUE(opener.Open("line://msg/text/hello"));
  opener.DisallowScheme("https");
  EXPECT_FALSE(opener.Open("https://example.com"));
  EXPECT_EQ(opener.opened(), std::vector<std::string>{"line://msg/text/hello"});
  EXPECT_EQ(opener.last(), "line://msg/text/hello");
}

}  // namespace
}  // namespace engine
