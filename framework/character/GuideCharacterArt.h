#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/sprite/SpriteCollection.h"

// The guide character's pictures: a small chibi girl (type 0) and boy (type 1) in flat shapes,
// with the faces the blink and the special faces need. A PNG of the same name in the art
// folder replaces a painted picture; painted ones are kept with the art library's pictures.
class GuideCharacterArt {
 public:
  static constexpr int kBodyWidth = 300;
  static constexpr int kBodyHeight = 440;
  // Bump whenever the drawing below changes looks, so that kept pictures are painted again.
  static constexpr int kArtVersion = 1;

  // Every picture name of both characters: "chara" NN "_body", "_face_00" to "_face_02",
  // "_face_sp_00" to "_face_sp_03" and "_hand".
  static std::vector<std::string> SpriteNames();
  static std::shared_ptr<engine::SpriteCollection> Collection();
  // The painted picture of a name; empty for a name that is not the character's.
  static engine::Image Paint(const std::string& name);

 private:
  static engine::Image Body(int type);
  static engine::Image Face(const std::string& face);
  static engine::Image Hand();
};
