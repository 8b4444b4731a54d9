#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Image.h"
#include "engine/sprite/ArtCache.h"
#include "engine/sprite/SpriteCollection.h"

namespace engine {

// Every sprite name resolves to a picture: a PNG named after it in the art folder when there is
// one, else a picture generated from the name in one flat, rounded, outlined style. Names listed
// in the text table (sprite_texts.json: name → text, or name → {"text", "color", "size",
// "style"}) are drawn as that text; "btn_" names as buttons, panel-like names as sliceable
// panels, "num_"/"point_" digits as digits, icon-like names as round badges. The same name
// always gives the same picture; pictures are made once and shared, and with a cache folder
// painted once across runs (or read from the pictures the build painted).
class ArtLibrary {
 public:
  struct TextEntry {
    std::string text;
    std::optional<Color> color;
    int size = 0;
    std::string style;  // "caption" (default), "button", "banner", "bubble", "plain"
  };

  // The game's library on engine::BuildPaths::AssetDir()/art.
  static ArtLibrary& Default();

  // `directory` holds the PNG overrides and sprite_texts.json; empty: generated art only.
  explicit ArtLibrary(std::string directory);

  const SpriteDefinition& Definition(std::string_view name);
  std::shared_ptr<const Image> Picture(std::string_view name) { return Definition(name).image; }

  // Where generated pictures are kept between runs (the user's data folder); empty: nowhere.
  void SetCacheDirectory(std::string directory) { store_ = ArtCache(std::move(directory)); }
  const ArtCache& store() const { return store_; }
  // Pictures painted when the game was built, in the cache's form, read before the cache folder
  // and never written; a picture missing or unsound there is looked for in the cache, then painted.
  void SetBakedDirectory(std::string directory) { baked_ = ArtCache(std::move(directory)); }
  const ArtCache& baked() const { return baked_; }
  // A picture other code paints, kept as the library's own are: read from the build's pictures
  // or the cache folder under `key` (which must name everything the picture depends on; the
  // painter's version is added), else painted by `paint` and stored.
  Image Kept(const std::string& key, const std::function<Image()>& paint);
  // Everything the generated picture of `name` depends on, the painter's version first.
  std::string CacheKey(const std::string& name) const;

  // How many pictures this library has made (or read) so far.
  std::size_t pictureCount() const { return cache_.size(); }
  // How many of them had to be painted, found neither as a PNG, nor baked, nor in the cache folder.
  std::size_t paintCount() const { return paintCount_; }

  const TextEntry* TextFor(std::string_view name) const;
  void SetText(std::string name, TextEntry entry);
  // Reads a text table; false (and the table unchanged) when the file is unreadable or malformed.
  bool LoadTexts(const std::string& path);
  std::size_t textCount() const { return texts_.size(); }

  // Only plain names map to files: letters, digits, '_', '-' and '.', no "..".
  static bool IsSafeName(std::string_view name);

 private:
  SpriteDefinition Make(const std::string& name);
  // The picture under `key` from the build's pictures, else the cache folder, else painted and stored.
  ArtCache::Entry ReadOrPaint(const std::string& key, const std::function<ArtCache::Entry()>& paint);
  ArtCache::Entry Paint(const std::string& name) const;
  std::optional<SpriteDefinition> LoadOverride(const std::string& name) const;

  std::string directory_;
  std::map<std::string, TextEntry, std::less<>> texts_;
  std::map<std::string, SpriteDefinition, std::less<>> cache_;
  ArtCache store_;
  ArtCache baked_;
  std::size_t paintCount_ = 0;
};

}  // namespace engine
