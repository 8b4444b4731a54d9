#include "data/dressing/CharaMeshLibrary.h"

#include <algorithm>
#include <map>
#include <string>

#include "data/dressing/MeshSculptor.h"
#include "engine/render/MeshPrimitives.h"

namespace {

using engine::Color;
using engine::Vector3;

const Color kSkin = Color::FromBytes(255, 218, 190);
const Color kEye = Color::FromBytes(48, 34, 30);
const Color kMouth = Color::FromBytes(200, 86, 80);

// Pieces are cut as finely as their size on screen needs: a player stands about 70 pixels tall
// in a match, where a head of twelve sides strays from a round one by half a pixel and a hand
// of ten or an eye of six by less; finer pieces cost triangles that no pixel shows.
enum class Detail { Large, Medium, Small };

Detail DetailFor(Vector3 scale) {
  float size = std::max({scale.x, scale.y, scale.z});
  if (size >= 0.2f) return Detail::Large;
  if (size >= 0.08f) return Detail::Medium;
  return Detail::Small;
}

const engine::Mesh& Ball(Vector3 scale) {
  static const auto large = engine::MeshPrimitives::Sphere(1.0f, 12, 9);
  static const auto medium = engine::MeshPrimitives::Sphere(1.0f, 10, 6);
  static const auto small = engine::MeshPrimitives::Sphere(1.0f, 6, 4);
  Detail d = DetailFor(scale);
  return d == Detail::Large ? *large : d == Detail::Medium ? *medium : *small;
}

// Unit-radius, unit-height cylinder, scaled into rings and bands.
const engine::Mesh& Ring(Vector3 scale) {
  static const auto large = engine::MeshPrimitives::Cylinder(1.0f, 1.0f, 12);
  static const auto medium = engine::MeshPrimitives::Cylinder(1.0f, 1.0f, 10);
  static const auto small = engine::MeshPrimitives::Cylinder(1.0f, 1.0f, 6);
  Detail d = DetailFor(scale);
  return d == Detail::Large ? *large : d == Detail::Medium ? *medium : *small;
}

// Unit-radius capsule two units long, scaled into limbs (all thin: one cut fits them).
const engine::Mesh& Limb() {
  static const auto mesh = engine::MeshPrimitives::Capsule(1.0f, 4.0f, 10);
  return *mesh;
}

// A ball or ring piece at the detail its size wants.
void AddBall(MeshSculptor& s, int subMesh, Vector3 scale, Vector3 offset, const MeshSculptor::Keep& keep = {}) {
  s.Add(subMesh, Ball(scale), scale, offset, engine::Quaternion::identity(), keep);
}
void AddRing(MeshSculptor& s, int subMesh, Vector3 scale, Vector3 offset) { s.Add(subMesh, Ring(scale), scale, offset); }

CharaMeshLibrary::Entry Body() {
  MeshSculptor s(std::string(CharaMeshLibrary::BODY), 2);
  AddBall(s, 0, {0.27f, 0.30f, 0.19f}, {0, 0.22f, 0});
  AddRing(s, 1, {0.12f, 0.05f, 0.10f}, {0, 0.50f, 0});          // collar
  AddBall(s, 1, {0.276f, 0.045f, 0.196f}, {0, 0.30f, 0});       // chest band
  return {s.Finish(), {CharaPaint::Main(0), CharaPaint::Sub(0)}};
}

CharaMeshLibrary::Entry Hips() {
  MeshSculptor s(std::string(CharaMeshLibrary::HIPS), 2);
  AddBall(s, 0, {0.26f, 0.16f, 0.18f}, {0, 0, 0});
  for (float x : {-0.13f, 0.13f}) {
    AddRing(s, 0, {0.105f, 0.16f, 0.105f}, {x, -0.10f, 0});
    AddRing(s, 1, {0.108f, 0.03f, 0.108f}, {x, -0.17f, 0});       // hems
  }
  return {s.Finish(), {CharaPaint::Main(0, 0.78f), CharaPaint::Sub(0)}};
}

CharaMeshLibrary::Entry Arm() {
  MeshSculptor s(std::string(CharaMeshLibrary::ARM), 2);
  s.Add(0, Limb(), {0.065f, 0.10f, 0.065f}, {0, -0.13f, 0});
  AddBall(s, 0, {0.085f, 0.085f, 0.085f}, {0, -0.36f, 0});       // hand
  AddRing(s, 1, {0.074f, 0.05f, 0.074f}, {0, -0.26f, 0});        // wristband
  return {s.Finish(), {CharaPaint::Fixed(kSkin), CharaPaint::Sub(0)}};
}

CharaMeshLibrary::Entry Leg() {
  MeshSculptor s(std::string(CharaMeshLibrary::LEG), 3);
  s.Add(0, Limb(), {0.085f, 0.125f, 0.085f}, {0, -0.27f, 0});
  AddRing(s, 1, {0.092f, 0.14f, 0.092f}, {0, -0.44f, 0});        // sock
  AddBall(s, 2, {0.11f, 0.07f, 0.16f}, {0, -0.53f, -0.04f});     // shoe, toe forward (-z)
  return {s.Finish(), {CharaPaint::Fixed(kSkin), CharaPaint::Sub(0), CharaPaint::Main(0, 0.7f)}};
}

// The head faces -z, towards a camera looking along +z. Its centre sits 0.40 above the neck.
void AddFaceFeatures(MeshSculptor& s, int eyes, int mouth) {
  for (float x : {-0.14f, 0.14f}) AddBall(s, eyes, {0.045f, 0.07f, 0.03f}, {x, 0.36f, -0.395f});
  AddBall(s, mouth, {0.045f, 0.018f, 0.02f}, {0, 0.22f, -0.375f});
}

// A hair cap over the head with the face left open below the fringe.
void AddHairCap(MeshSculptor& s, int hair, float fringe) {
  AddBall(s, hair, {0.445f, 0.445f, 0.445f}, {0, 0.43f, 0.02f},
        [fringe](Vector3 c) { return !(c.z < -0.12f && c.y < fringe); });
}

CharaMeshLibrary::Entry BoyFace(std::string name, bool outline) {
  const int faceSlot = outline ? 0 : 1, hairSlot = 1 - faceSlot;
  MeshSculptor s(std::move(name), 5);
  AddBall(s, 0, {0.42f, 0.42f, 0.42f}, {0, 0.40f, 0});
  AddRing(s, 0, {0.08f, 0.12f, 0.08f}, {0, 0.0f, 0});             // neck
  AddFaceFeatures(s, 1, 2);
  AddHairCap(s, 3, 0.60f);
  AddRing(s, 4, {0.398f, 0.06f, 0.398f}, {0, 0.56f, 0});          // headband in the face slot's colour
  return {s.Finish(), {CharaPaint::Fixed(kSkin), CharaPaint::Fixed(kEye), CharaPaint::Fixed(kMouth),
                       CharaPaint::Main(hairSlot), CharaPaint::Main(faceSlot)}};
}

CharaMeshLibrary::Entry GirlFace(std::string name, bool outline) {
  const int faceSlot = outline ? 0 : 1, hairSlot = 1 - faceSlot;
  MeshSculptor s(std::move(name), 5);
  AddBall(s, 0, {0.42f, 0.42f, 0.42f}, {0, 0.40f, 0});
  AddRing(s, 0, {0.075f, 0.12f, 0.075f}, {0, 0.0f, 0});
  AddFaceFeatures(s, 2, 3);
  for (float x : {-0.25f, 0.25f}) AddBall(s, 1, {0.055f, 0.03f, 0.02f}, {x, 0.27f, -0.305f});  // cheeks
  AddHairCap(s, 4, 0.58f);
  AddBall(s, 4, {0.40f, 0.40f, 0.25f}, {0, 0.26f, 0.20f});       // long hair down the back
  for (float x : {-0.40f, 0.40f}) {
    AddBall(s, 4, {0.10f, 0.22f, 0.10f}, {x, 0.14f, 0.16f});     // twin tails, hanging behind
    AddBall(s, 1, {0.07f, 0.05f, 0.05f}, {x * 0.95f, 0.36f, 0.14f});  // ribbons
  }
  return {s.Finish(), {CharaPaint::Main(faceSlot), CharaPaint::Sub(faceSlot), CharaPaint::Fixed(kEye),
                       CharaPaint::Fixed(kMouth), CharaPaint::Main(hairSlot)}};
}

// A sleeve hanging from the shoulder joint; `side` is +1 for the left (+x), -1 for the right.
CharaMeshLibrary::Entry Shoulder(std::string name, bool girl, float side) {
  MeshSculptor s(std::move(name), 2);
  if (girl) {
    AddBall(s, 0, {0.13f, 0.11f, 0.13f}, {side * 0.02f, -0.05f, 0});
    AddRing(s, 1, {0.10f, 0.03f, 0.10f}, {side * 0.03f, -0.13f, 0});
  } else {
    AddBall(s, 0, {0.12f, 0.17f, 0.12f}, {side * 0.03f, -0.10f, 0});
    AddRing(s, 1, {0.098f, 0.04f, 0.098f}, {side * 0.045f, -0.22f, 0});
  }
  return {s.Finish(), {CharaPaint::Main(0), CharaPaint::Sub(0)}};
}

using Library = std::map<std::string, CharaMeshLibrary::Entry, std::less<>>;

void AddBothVariants(Library& library, std::string_view name, const auto& make) {
  library.emplace(std::string(name), make(std::string(name), true));
  std::string plain = std::string(name) + std::string(CharaMeshLibrary::NO_OUT_LINE_SUFFIX);
  library.emplace(plain, make(plain, false));
}

Library Build() {
  Library library;
  library.emplace(std::string(CharaMeshLibrary::BODY), Body());
  library.emplace(std::string(CharaMeshLibrary::HIPS), Hips());
  library.emplace(std::string(CharaMeshLibrary::ARM), Arm());
  library.emplace(std::string(CharaMeshLibrary::LEG), Leg());
  AddBothVariants(library, CharaMeshLibrary::BOY_FACE, BoyFace);
  AddBothVariants(library, CharaMeshLibrary::GIRL_FACE, GirlFace);
  // Shoulder geometry is the same with and without outline; only the catalogue's names differ.
  auto shoulder = [](bool girl, float side) {
    return [girl, side](std::string name, bool) { return Shoulder(std::move(name), girl, side); };
  };
  AddBothVariants(library, CharaMeshLibrary::BOY_SHOULDER_L, shoulder(false, 1.0f));
  AddBothVariants(library, CharaMeshLibrary::BOY_SHOULDER_R, shoulder(false, -1.0f));
  AddBothVariants(library, CharaMeshLibrary::GIRL_SHOULDER_L, shoulder(true, 1.0f));
  AddBothVariants(library, CharaMeshLibrary::GIRL_SHOULDER_R, shoulder(true, -1.0f));
  return library;
}

}  // namespace

const CharaMeshLibrary::Entry* CharaMeshLibrary::Find(std::string_view name) {
  static const Library library = Build();
  auto it = library.find(name);
  return it == library.end() ? nullptr : &it->second;
}
