#pragma once
#include <optional>
#include <string>
#include <vector>

// The help overlay's page sets as data (assets/help/help_pages.json): for each help type name
// an ordered list of pages, each a picture name and the Japanese text that picture shows.
// Loading registers every page's text with the art library, so the page pictures are drawn as
// that text; a page picture is still looked up by its name like any other sprite.
class HelpPageBook {
 public:
  struct Page {
    std::string name;
    std::string text;
  };
  struct PageSet {
    std::string type;  // the help type's enumeration name
    std::vector<Page> pages;
  };

  // The sets of the file, in file order; nothing (with a log line) when the file is unreadable
  // or malformed: a page needs a safe sprite name and a text, a set at least one page.
  static std::optional<std::vector<PageSet>> Load(const std::string& path);
  static std::optional<std::vector<PageSet>> Parse(const std::string& json, const std::string& origin);
  // The game's file under engine::BuildPaths::AssetDir(), read once; empty when it is bad.
  static const std::vector<PageSet>& Default();

  // Makes the art library draw each page picture as its text.
  static void RegisterArt(const std::vector<PageSet>& sets);
};
