/*
 * Turns the help JSON into page sets and hands each page's text to the art library as a drawable
 * picture. Default goes through Load, which reads the whole file and passes it to Parse; Parse
 * checks the pages one by one with ReadPage and gives up at the first bad one, so a caller gets
 * the complete table or nothing. RegisterArt is a separate step that the caller runs on the sets
 * it got.
 */
#include "framework/dialogs/HelpPageBook.h"
#include "engine/core/BuildPaths.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/sprite/ArtLibrary.h"
#include "engine/sprite/RichText.h"

namespace {

constexpr const char* kTag = "HelpPageBook";
constexpr int kPageFontSize = 30;
const char* const kPageInk = "#3A2A22";

// The presence and type tests come first because reading a missing key of a const value is
// undefined and get throws on a non-string. An empty text is accepted.
std::optional<HelpPageBook::Page> ReadPage(const nlohmann::json& value, std::string& error) {
  if (!value.is_object() || !value.contains("name") || !value["name"].is_string() || !value.contains("text") ||
      !value["text"].is_string()) {
    error = "a page needs \"name\" and \"text\"";
    return std::nullopt;
  }
  HelpPageBook::Page page{value["name"].get<std::string>(), value["text"].get<std::string>()};
  if (!engine::ArtLibrary::IsSafeName(page.name)) {
    error = "bad page name " + page.name;
    return std::nullopt;
  }
  return page;
}

}  // namespace

std::optional<std::vector<HelpPageBook::PageSet>> HelpPageBook::Parse(const std::string& json, const std::string& origin) {
  // The false argument makes a syntax error come back as a discarded value instead of an
  // exception.
  nlohmann::json table = nlohmann::json::parse(json, nullptr, false);
  if (table.is_discarded() || !table.is_object()) {
    engine::Log::Write(kTag, "malformed help pages " + origin);
    return std::nullopt;
  }
  std::vector<PageSet> sets;
  for (const auto& [type, pages] : table.items()) {
    if (!pages.is_array() || pages.empty()) {
      engine::Log::Write(kTag, origin + ": help type " + type + " needs a list of at least one page");
      return std::nullopt;
    }
    PageSet set{type, {}};
    for (const auto& value : pages) {
      std::string error;
      auto page = ReadPage(value, error);
      if (!page) {
        engine::Log::Write(kTag, origin + ": " + type + ": " + error);
        return std::nullopt;
      }
      set.pages.push_back(std::move(*page));
    }
    sets.push_back(std::move(set));
  }
  return sets;
}

std::optional<std::vector<HelpPageBook::PageSet>> HelpPageBook::Load(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    engine::Log::Write(kTag, "cannot read " + path);
    return std::nullopt;
  }
  std::stringstream text;
  // An empty file gives an empty string, which Parse then rejects as malformed.
  text << in.rdbuf();
  return Parse(text.str(), path);
}

const std::vector<HelpPageBook::PageSet>& HelpPageBook::Default() {
  // Loaded on the first call and kept for the life of the program; a failed load is kept too, as
  // an empty list, and is not tried again.
  static const std::vector<PageSet> sets =
      Load(std::string(engine::BuildPaths::AssetDir()) + "/help/help_pages.json").value_or(std::vector<PageSet>{});
  return sets;
}

void HelpPageBook::RegisterArt(const std::vector<PageSet>& sets) {
  engine::ArtLibrary& art = engine::ArtLibrary::Default();
  for (const PageSet& set : sets) {
    for (const Page& page : set.pages) {
      engine::ArtLibrary::TextEntry entry;
      entry.text = page.text;
      entry.size = kPageFontSize;
      entry.style = "plain";
      entry.color = engine::RichText::ParseColor(kPageInk);
      art.SetText(page.name, std::move(entry));
    }
  }
}
