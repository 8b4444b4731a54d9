/*
 * Supplies a sprite definition for any name, from a picture file, a stored painting or fresh
 * generated art. Definition answers from cache_ and otherwise calls Make, which tries a PNG
 * override first and then ReadOrPaint. That looks in baked_, then store_, and calls Paint only
 * when both miss. Paint chooses a look from the name's text entry or from words in the name.
 * Whatever Paint depends on must also be in CacheKey, or an outdated picture would be loaded from
 * disk.
 */
#include "engine/sprite/ArtLibrary.h"
#include "engine/core/BuildPaths.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/sprite/GeneratedArt.h"
#include "engine/sprite/RichText.h"

namespace engine {
namespace {

bool Contains(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }
bool StartsWith(std::string_view name, std::string_view prefix) { return name.substr(0, prefix.size()) == prefix; }

// Matches anywhere in the name and is case-sensitive. Paint tests this before IsBadgeName, so
// "star_frame" becomes a panel, not a badge.
bool IsPanelName(std::string_view n) {
  static constexpr std::array<std::string_view, 12> kParts = {"panel", "frame", "window", "plate", "underlay", "back",
                                                              "bg", "box", "bubble", "dialog", "base", "board"};
  return std::any_of(kParts.begin(), kParts.end(), [&](std::string_view p) { return Contains(n, p); });
}

bool IsBadgeName(std::string_view n) {
  static constexpr std::array<std::string_view, 6> kParts = {"icon", "mark", "badge", "medal", "star", "ball"};
  return std::any_of(kParts.begin(), kParts.end(), [&](std::string_view p) { return Contains(n, p); });
}

// The two colour names must match whole, so "white_icon" is not flat; "fade" and "shade" count
// anywhere.
bool IsFlatName(std::string_view n) { return n == "white" || n == "black" || Contains(n, "fade") || Contains(n, "shade"); }

// "num_7", "point_3_gold", "loading_obj_2": the digit a picture of a number shows.
std::optional<std::string> DigitOf(std::string_view n) {
  static constexpr std::array<std::string_view, 4> kPrefixes = {"num_", "point_", "number_", "digit_"};
  for (auto prefix : kPrefixes) {
    if (!StartsWith(n, prefix)) continue;
    std::string_view rest = n.substr(prefix.size());
    std::size_t len = 0;
    while (len < rest.size() && rest[len] >= '0' && rest[len] <= '9') ++len;
    // One to four digits right after the prefix count and the rest is ignored: "point_3_gold"
    // gives "3". "num_12345" gives nothing and is painted by the later rules.
    if (len > 0 && len <= 4) return std::string(rest.substr(0, len));
  }
  return std::nullopt;
}

// An icon that says what the name says, else one picked by hash.
GeneratedArt::Icon IconFor(std::string_view n, uint32_t hash) {
  using Icon = GeneratedArt::Icon;
  static constexpr std::pair<std::string_view, Icon> kWords[] = {
      {"star", Icon::Star},   {"heart", Icon::Heart}, {"love", Icon::Heart},  {"play", Icon::Play},
      {"start", Icon::Play},  {"ok", Icon::Check},    {"check", Icon::Check}, {"close", Icon::Cross},
      {"cancel", Icon::Cross}, {"ball", Icon::Ball},  {"plus", Icon::Plus},   {"add", Icon::Plus},
      {"arrow", Icon::Arrow}, {"next", Icon::Arrow}};
  // The first word in table order wins, so "heart_plus" shows a heart.
  for (const auto& [word, icon] : kWords) {
    if (Contains(n, word)) return icon;
  }
  return static_cast<Icon>((hash >> 8) % static_cast<uint32_t>(Icon::Count));
}

// Slice borders default to none. The pixels sit behind a shared pointer to const, so copies of the
// definition share one image.
SpriteDefinition Wrap(std::string name, Image image, SliceBorders borders = {}) {
  SpriteDefinition d;
  d.name = std::move(name);
  d.width = image.width;
  d.height = image.height;
  d.source = Rect(0, 0, static_cast<float>(image.width), static_cast<float>(image.height));
  // Comes after the size has been read, because the image is moved from here.
  d.image = std::make_shared<const Image>(std::move(image));
  d.borders = borders;
  return d;
}

}  // namespace

// Built on first use and kept for the rest of the run.
ArtLibrary& ArtLibrary::Default() {
  static ArtLibrary library(std::string(engine::BuildPaths::AssetDir()) + "/art");
  return library;
}

ArtLibrary::ArtLibrary(std::string directory) : directory_(std::move(directory)) {
  if (!directory_.empty()) {
    // The table is optional; probing first keeps LoadTexts from logging an error when it is
    // absent.
    std::ifstream probe(directory_ + "/sprite_texts.json");
    if (probe) LoadTexts(directory_ + "/sprite_texts.json");
  }
}

// The name becomes part of a file path. With no slashes and no "..", it can only point directly
// into directory_.
bool ArtLibrary::IsSafeName(std::string_view name) {
  if (name.empty() || name.size() > 128 || Contains(name, "..")) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
  });
}

// All or nothing: entries gather in a local map and reach texts_ only after the whole table has
// passed, so one bad entry leaves the existing texts untouched. Loaded names replace earlier ones
// and other names stay.
bool ArtLibrary::LoadTexts(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    Log::Write("ArtLibrary", "cannot read " + path);
    return false;
  }
  // With exceptions off, a syntax error comes back as a discarded value.
  nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
  if (table.is_discarded() || !table.is_object()) {
    Log::Write("ArtLibrary", "malformed sprite text table " + path);
    return false;
  }
  std::map<std::string, TextEntry, std::less<>> loaded;
  for (const auto& [name, value] : table.items()) {
    TextEntry entry;
    // An entry is either a bare string or an object with a "text" string. Optional fields of the
    // wrong type are ignored, while a missing text rejects the table.
    if (value.is_string()) {
      entry.text = value.get<std::string>();
    } else if (value.is_object() && value.contains("text") && value["text"].is_string()) {
      entry.text = value["text"].get<std::string>();
      if (value.contains("color") && value["color"].is_string()) entry.color = RichText::ParseColor(value["color"].get<std::string>());
      // Clamped as a double: an integer past the int range would wrap before a clamp.
      if (value.contains("size") && value["size"].is_number_integer()) {
        // A size of 3 becomes 8 and 500 becomes 256.
        entry.size = static_cast<int>(std::clamp(value["size"].get<double>(), 8.0, 256.0));
      }
      if (value.contains("style") && value["style"].is_string()) entry.style = value["style"].get<std::string>();
    } else {
      Log::Write("ArtLibrary", "sprite text table " + path + ": entry " + name + " is neither text nor {\"text\": ...}");
      return false;
    }
    loaded[name] = std::move(entry);
  }
  for (auto& [name, entry] : loaded) texts_[name] = std::move(entry);
  return true;
}

// Null when the name has no text. The pointer refers into texts_, so it must not be kept across a
// change to that entry.
const ArtLibrary::TextEntry* ArtLibrary::TextFor(std::string_view name) const {
  auto it = texts_.find(name);
  return it == texts_.end() ? nullptr : &it->second;
}

void ArtLibrary::SetText(std::string name, TextEntry entry) {
  // Drops the finished definition so the next request is made with the new text; a reference
  // obtained earlier from Definition for this name is no longer valid. It must run before name is
  // moved from.
  cache_.erase(name);
  texts_[std::move(name)] = std::move(entry);
}

const SpriteDefinition& ArtLibrary::Definition(std::string_view name) {
  auto it = cache_.find(name);
  if (it != cache_.end()) return it->second;
  std::string key(name);
  SpriteDefinition made = Make(key);
  return cache_.emplace(key, std::move(made)).first->second;
}

std::optional<SpriteDefinition> ArtLibrary::LoadOverride(const std::string& name) const {
  if (directory_.empty() || !IsSafeName(name)) return std::nullopt;
  std::string path = directory_ + "/" + name + ".png";
  // A missing file is the normal case and stays silent; only a file that exists but cannot be
  // decoded is logged.
  std::ifstream probe(path);
  if (!probe) return std::nullopt;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    Log::Write("ArtLibrary", "unreadable picture " + path + ": " + IMG_GetError());
    return std::nullopt;
  }
  // RGBA32 means bytes in the order R, G, B, A on any machine, which is how they are copied into
  // the image.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  // Freed before the null check, so a failed conversion does not leak it.
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  Image image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are copied one by one because pitch may exceed width * 4 through padding.
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    std::copy(row, row + rgba->w * 4, image.rgba.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  // A quarter of the shorter side: a 200 by 96 panel gets borders of 24. Names that are not panels
  // get none.
  int border = std::min(image.width, image.height) / 4;
  float b = static_cast<float>(border);
  return Wrap(name, std::move(image), IsPanelName(name) ? SliceBorders{b, b, b, b} : SliceBorders{});
}

std::string ArtLibrary::CacheKey(const std::string& name) const {
  // The font shapes every text picture: a different font file (or version of it) is a new key.
  static const std::string font = [] {
    std::error_code error;
    auto size = std::filesystem::file_size(QUORVEL_JAPANESE_FONT, error);
    return std::string(QUORVEL_JAPANESE_FONT) + ":" + std::to_string(error ? 0 : size);
  }();
  std::string key = "v" + std::to_string(ArtCache::kPainterVersion) + "\n" + font + "\n" + name;
  if (const TextEntry* entry = TextFor(name)) {
    key += "\n" + entry->text + "\n" + entry->style + "\n" + std::to_string(entry->size);
    // The colour is added only when set; without one, Paint falls back to a default that depends
    // on the style.
    if (entry->color) {
      key += "\n" + std::to_string(entry->color->r) + "," + std::to_string(entry->color->g) + "," +
             std::to_string(entry->color->b) + "," + std::to_string(entry->color->a);
    }
  }
  return key;
}

// Tries baked_ before store_, and new paintings go only to store_. paint runs only if both miss,
// and paintCount_ counts those runs.
ArtCache::Entry ArtLibrary::ReadOrPaint(const std::string& key, const std::function<ArtCache::Entry()>& paint) {
  std::optional<ArtCache::Entry> kept = baked_.Load(key);
  if (!kept) kept = store_.Load(key);
  if (!kept) {
    ++paintCount_;
    kept = paint();
    // The result is not checked: if storing fails, this picture is still returned and is simply
    // painted again in a later run.
    store_.Store(key, *kept);
  }
  return std::move(*kept);
}

// For pictures that are not named sprites. The caller's key must cover everything the picture
// depends on, including the font if it draws text, since only the painter version is added here.
Image ArtLibrary::Kept(const std::string& key, const std::function<Image()>& paint) {
  std::string full = "v" + std::to_string(ArtCache::kPainterVersion) + "\n" + key;
  return ReadOrPaint(full, [&paint] { return ArtCache::Entry{paint(), {}}; }).image;
}

SpriteDefinition ArtLibrary::Make(const std::string& name) {
  // An override beats both text and generated art and is never put into the art cache, so a
  // changed PNG shows in the next run.
  if (auto file = LoadOverride(name)) return *file;
  ArtCache::Entry kept = ReadOrPaint(CacheKey(name), [&] { return Paint(name); });
  return Wrap(name, std::move(kept.image), kept.borders);
}

// The tests run from specific to general and the first match wins: text, digits, flat, button,
// panel, badge, then an icon tile. The hash depends only on the name, so a name keeps its tint and
// icon between runs.
ArtCache::Entry ArtLibrary::Paint(const std::string& name) const {
  uint32_t hash = GeneratedArt::Hash(name);
  Color tint = GeneratedArt::PaletteColor(hash);
  if (const TextEntry* entry = TextFor(name)) {
    // 40 stands in when no size was given.
    int size = entry->size > 0 ? entry->size : 40;
    if (entry->style == "button" || (entry->style.empty() && StartsWith(name, "btn_"))) {
      // Size 40 gives the minimum of 240 by 96; size 60 gives 360 by 136. Text pictures carry no
      // slice borders, so the lettering is not stretched in parts.
      return {GeneratedArt::Button(std::max(240, size * 6), std::max(96, size * 2 + 16), entry->color.value_or(tint), entry->text), {}};
    }
    if (entry->style == "banner") return {GeneratedArt::Banner(entry->text, size, entry->color.value_or(tint)), {}};
    if (entry->style == "bubble") return {GeneratedArt::Bubble(entry->text, size, entry->color.value_or(tint)), {}};
    // Any other style, including none or an unknown one, ends up as a caption; only "plain" drops
    // the outline.
    int outline = entry->style == "plain" ? 0 : 3;
    return {GeneratedArt::Caption(entry->text, size, entry->color.value_or(Color::white()), outline), {}};
  }
  if (auto digit = DigitOf(name)) {
    Color color = Contains(name, "gold") ? Color::FromBytes(255, 205, 60) : Color::white();
    return {GeneratedArt::Caption(*digit, 72, color, 4), {}};
  }
  if (IsFlatName(name)) {
    // A name with "shade" is black, while one with only "fade" is white.
    Color color = name == "black" || Contains(name, "shade") ? Color::black() : Color::white();
    return {GeneratedArt::Flat(16, 16, color), SliceBorders{4, 4, 4, 4}};
  }
  if (StartsWith(name, "btn_") || Contains(name, "button")) {
    // Borders run left, right, top, bottom. On 240 by 96 they leave a middle of 152 by 8 to
    // stretch.
    return {GeneratedArt::Button(240, 96, tint, ""), SliceBorders{44, 44, 40, 48}};
  }
  if (IsPanelName(name)) {
    // Light, paper-like panels so text on them stays legible.
    Color paper = Color::Lerp(tint, Color::white(), 0.75f);
    return {GeneratedArt::Panel(128, 128, 28, paper), SliceBorders{36, 36, 36, 36}};
  }
  GeneratedArt::Icon icon = IconFor(name, hash);
  if (IsBadgeName(name)) return {GeneratedArt::Badge(96, tint, icon), {}};
  Image tile = GeneratedArt::Panel(128, 128, 28, tint);
  // 64, 64 is the centre of the 128-pixel tile.
  GeneratedArt::DrawIcon(tile, icon, 64, 64, 48, Color::white());
  return {std::move(tile), SliceBorders{36, 36, 36, 36}};
}

}  // namespace engine
