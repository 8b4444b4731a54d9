/*
 * Supplies the guide character's pictures as one sprite collection. Collection walks the names
 * from SpriteNames and takes a PNG from the art folder where one exists; otherwise it asks the art
 * library for the picture, handing it Paint as the way to make one. Paint splits the name into
 * type and part and passes it to Body, Face or Hand. Body leaves the face area bare, and Face
 * draws only eyes, cheeks and mouth, so expressions can change without repainting the body.
 */
#include "framework/character/GuideCharacterArt.h"
#include "engine/core/BuildPaths.h"

#include <filesystem>

#include "engine/sprite/ArtLibrary.h"
#include "engine/sprite/ImagePainter.h"

namespace {

using engine::Color;
using engine::ImagePainter;
using engine::Rect;
using engine::Vector2;

const Color kInk = Color::FromBytes(58, 42, 34);
const Color kSkin = Color::FromBytes(255, 224, 196);
const Color kCheek = Color::FromBytes(255, 150, 160, 150);

struct Palette {
  Color hair;
  Color shirt;
  Color accent;
};

// Any type other than 1 gets the girl's colours.
Palette PaletteOf(int type) {
  if (type == 1) return {Color::FromBytes(70, 52, 40), Color::FromBytes(74, 158, 230), Color::FromBytes(255, 255, 255)};
  return {Color::FromBytes(120, 72, 46), Color::FromBytes(240, 110, 150), Color::FromBytes(255, 230, 72)};
}

// Head centre in the body picture: the face is placed on the body by character type.
Vector2 HeadCentre(int type) {
  // These offsets must equal the face positions in CharacterManager::Show, or eyes and mouth slide
  // off the head. Image y grows downwards, so dy is subtracted: the girl's 15 puts her head 15
  // pixels above the middle.
  float dx = type == 1 ? -36.5f : -20.5f;
  float dy = type == 1 ? -2.0f : 15.0f;
  return {GuideCharacterArt::kBodyWidth * 0.5f + dx, GuideCharacterArt::kBodyHeight * 0.5f - dy};
}

// Draws one eye, centred on the given point. The face name comes without its character prefix, and
// an unlisted name gets the plain line at the end.
void Eye(engine::Image& image, Vector2 at, const std::string& face) {
  if (face == "face_00" || face == "face_sp_02") {
    ImagePainter::FillCircle(image, at, 11, kInk);
    ImagePainter::FillCircle(image, {at.x + 3, at.y - 4}, 4, Color::white());
  } else if (face == "face_01") {
    ImagePainter::FillRoundedRect(image, Rect(at.x - 11, at.y - 2, 22, 10), 5, kInk);
  } else if (face == "face_sp_00") {
    ImagePainter::FillPolygon(image, {{at.x, at.y - 14}, {at.x + 5, at.y - 4}, {at.x + 14, at.y}, {at.x + 5, at.y + 4},
                                      {at.x, at.y + 14}, {at.x - 5, at.y + 4}, {at.x - 14, at.y}, {at.x - 5, at.y - 4}},
                              kInk);
  } else if (face == "face_sp_01") {
    ImagePainter::Line(image, {at.x - 11, at.y + 4}, {at.x, at.y - 7}, 5, kInk);
    ImagePainter::Line(image, {at.x, at.y - 7}, {at.x + 11, at.y + 4}, 5, kInk);
  } else {
    // Closed eyes (face_02) and face_sp_03 both end up here.
    ImagePainter::Line(image, {at.x - 12, at.y + 2}, {at.x + 12, at.y + 2}, 5, kInk);
  }
}

void Mouth(engine::Image& image, Vector2 at, const std::string& face) {
  if (face == "face_sp_02") {
    ImagePainter::FillCircle(image, at, 9, Color::FromBytes(200, 70, 80));
  } else if (face == "face_sp_03") {
    ImagePainter::Line(image, {at.x - 10, at.y + 3}, {at.x + 10, at.y - 3}, 4, kInk);
  } else {
    // The three blink pictures share this mouth, so it stays still while the eyes move.
    ImagePainter::FillPolygon(image, {{at.x - 14, at.y - 4}, {at.x + 14, at.y - 4}, {at.x + 8, at.y + 8}, {at.x - 8, at.y + 8}},
                              Color::FromBytes(200, 70, 80));
  }
}

}  // namespace

// Gives nine names for each of two characters, 18 in all. They must match what BodyName, EyeName,
// FaceName and the hand names in BuildCharacter produce.
std::vector<std::string> GuideCharacterArt::SpriteNames() {
  std::vector<std::string> names;
  for (const char* type : {"chara00", "chara01"}) {
    std::string prefix = type;
    for (const char* part : {"_body", "_face_00", "_face_01", "_face_02", "_face_sp_00", "_face_sp_01", "_face_sp_02",
                             "_face_sp_03", "_hand"}) {
      names.push_back(prefix + part);
    }
  }
  return names;
}

std::shared_ptr<engine::SpriteCollection> GuideCharacterArt::Collection() {
  auto collection = std::make_shared<engine::SpriteCollection>("guide_character");
  std::string folder = std::string(engine::BuildPaths::AssetDir()) + "/art/";
  for (const std::string& name : SpriteNames()) {
    std::optional<engine::Image> file;
    if (std::filesystem::exists(folder + name + ".png")) file = engine::Image::LoadPng(folder + name + ".png");
    if (!file) {
      // The key joins art version and name, so raising kArtVersion gives every painted picture a
      // new key.
      std::string key = "guide_character " + std::to_string(kArtVersion) + "\n" + name;
      file = engine::ArtLibrary::Default().Kept(key, [&name] { return Paint(name); });
    }
    collection->Add(name, std::make_shared<const engine::Image>(std::move(*file)));
  }
  return collection;
}

engine::Image GuideCharacterArt::Paint(const std::string& name) {
  // The length test keeps substr(8) within the string. An unknown name yields an empty image.
  if (name.size() < 8 || name.rfind("chara0", 0) != 0) return {};
  // In "chara01_face_sp_02" character 6 is the type's last digit, and the part from character 8 on
  // is "face_sp_02".
  int type = name[6] == '1' ? 1 : 0;
  std::string part = name.substr(8);
  if (part == "body") return Body(type);
  if (part == "hand") return Hand();
  if (part.rfind("face_", 0) == 0) return Face(part);
  return {};
}

// Paints from back to front, with every shape placed relative to the head centre, so moving the
// head moves the whole figure.
engine::Image GuideCharacterArt::Body(int type) {
  Palette p = PaletteOf(type);
  engine::Image image = ImagePainter::Blank(kBodyWidth, kBodyHeight);
  Vector2 head = HeadCentre(type);
  float cx = head.x;
  // Skirt or shorts, shirt with a collar and a number, then the head with its hair.
  ImagePainter::FillRoundedRect(image, Rect(cx - 70, head.y + 150, 140, 70), 20, kInk);
  ImagePainter::FillRoundedRect(image, Rect(cx - 66, head.y + 152, 132, 62), 18,
                                type == 1 ? Color::FromBytes(40, 60, 110) : Color::FromBytes(60, 60, 90));
  ImagePainter::FillRoundedRect(image, Rect(cx - 80, head.y + 64, 160, 110), 36, kInk);
  // Outlines come from an ink shape below a smaller coloured one: 160 by 110 under 152 by 102
  // leaves a 4-pixel rim.
  ImagePainter::FillRoundedRect(image, Rect(cx - 76, head.y + 68, 152, 102), 32, p.shirt);
  ImagePainter::FillPolygon(image, {{cx - 26, head.y + 70}, {cx + 26, head.y + 70}, {cx, head.y + 100}}, p.accent);
  ImagePainter::FillCircle(image, {cx, head.y + 128}, 18, p.accent);
  ImagePainter::FillCircle(image, {cx, head.y + 128}, 10, p.shirt);
  ImagePainter::FillCircle(image, head, type == 1 ? 100 : 106, kInk);
  ImagePainter::FillCircle(image, head, type == 1 ? 96 : 102, p.hair);
  if (type == 0) {
    // The girl gets a bunch of hair on each side and a two-part bow, the boy a single tuft.
    ImagePainter::FillCircle(image, {cx - 96, head.y + 30}, 34, p.hair);
    ImagePainter::FillCircle(image, {cx + 96, head.y + 30}, 34, p.hair);
    ImagePainter::FillPolygon(image, {{cx + 50, head.y - 96}, {cx + 96, head.y - 120}, {cx + 90, head.y - 70}}, p.accent);
    ImagePainter::FillPolygon(image, {{cx + 50, head.y - 96}, {cx + 20, head.y - 130}, {cx + 14, head.y - 80}}, p.accent);
  } else {
    ImagePainter::FillPolygon(image, {{cx - 60, head.y - 80}, {cx - 20, head.y - 126}, {cx + 10, head.y - 86}}, p.hair);
  }
  // The face area; eyes and mouth come from the face picture.
  ImagePainter::FillCircle(image, {cx, head.y + 14}, 78, kSkin);
  // The fringe goes on after the skin because it has to cover the top of the face circle.
  ImagePainter::FillRoundedRect(image, Rect(cx - 84, head.y - 70, 168, 50), 24, p.hair);
  return image;
}

// Eyes and cheeks mirror each other around x = 75, the middle of the 150-pixel picture.
engine::Image GuideCharacterArt::Face(const std::string& face) {
  engine::Image image = ImagePainter::Blank(150, 110);
  Eye(image, {45, 50}, face);
  Eye(image, {105, 50}, face);
  ImagePainter::FillCircle(image, {24, 74}, 12, kCheek);
  ImagePainter::FillCircle(image, {126, 74}, 12, kCheek);
  Mouth(image, {75, 86}, face);
  if (face == "face_sp_03") {
    // Adds four upright strokes above the eyes, at x = 30, 58, 86 and 114.
    for (int i = 0; i < 4; ++i) ImagePainter::Line(image, {30.0f + i * 28, 6}, {30.0f + i * 28, 26}, 3, Color::FromBytes(90, 110, 200));
  }
  return image;
}

// One drawing serves both characters and both sides.
engine::Image GuideCharacterArt::Hand() {
  engine::Image image = ImagePainter::Blank(56, 56);
  ImagePainter::FillCircle(image, {28, 28}, 26, kInk);
  ImagePainter::FillCircle(image, {28, 28}, 22, kSkin);
  return image;
}
