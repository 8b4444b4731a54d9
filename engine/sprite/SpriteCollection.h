#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Image.h"

namespace engine {

class ArtLibrary;

// Border widths in pixels of the picture, for nine-slice drawing.
struct SliceBorders {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
  bool operator==(const SliceBorders&) const = default;
};

// One named picture: its size in pixels and the part of an image it shows.
struct SpriteDefinition {
  std::string name;
  int width = 0;
  int height = 0;
  std::shared_ptr<const Image> image;
  Rect source;  // pixels of `image`, y down
  SliceBorders borders;  // what a sliced sprite uses unless told otherwise
};

// An ordered list of named sprite definitions, shared by the sprites that show them.
class SpriteCollection {
 public:
  explicit SpriteCollection(std::string name = "") : name_(std::move(name)) {}

  // A collection of the named pictures from the art library, in the order given.
  static std::shared_ptr<SpriteCollection> FromArt(std::string name, const std::vector<std::string>& spriteNames,
                                                   ArtLibrary& art);
  static std::shared_ptr<SpriteCollection> FromArt(std::string name, const std::vector<std::string>& spriteNames);

  const std::string& name() const { return name_; }
  // Adds a definition (a second one of the same name is found after the first); returns its index.
  int Add(SpriteDefinition definition);
  int Add(std::string name, std::shared_ptr<const Image> image, SliceBorders borders = {});
  // Index of the first definition of that name; -1 when there is none.
  int FindIndex(std::string_view name) const;
  // As FindIndex, but a name missing from a collection with an art source is appended from it.
  int Resolve(std::string_view name);
  // Missing names are then taken from this library (it must outlive the collection).
  void SetArtSource(ArtLibrary* art) { art_ = art; }

  int count() const { return static_cast<int>(definitions_.size()); }
  const SpriteDefinition* At(int index) const;
  const std::vector<SpriteDefinition>& definitions() const { return definitions_; }
  // World units per picture pixel (1: the pixel-perfect interface camera).
  float unitsPerPixel() const { return unitsPerPixel_; }
  void SetUnitsPerPixel(float units) { unitsPerPixel_ = units; }

 private:
  std::string name_;
  std::vector<SpriteDefinition> definitions_;
  std::unordered_map<std::string, int> index_;
  ArtLibrary* art_ = nullptr;
  float unitsPerPixel_ = 1.0f;
};

}  // namespace engine
