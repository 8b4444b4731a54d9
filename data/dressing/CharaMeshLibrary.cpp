#include "data/dressing/CharaMeshLibrary.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "data/dressing/MeshSculptor.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshPrimitives.h"

namespace {

using engine::Color;
using engine::Vector3;

const Color kSkin = Color::FromBytes(255, 218, 190);
const Color kEye = Color::FromBytes(48, 34, 30);
const Color kMouth = Color::FromBytes(200, 86, 80);

// Pieces are cut as finely as their size on screen needs. Close is for a player shown large (the
// team and gacha screens): a body of twelve sides looks round there. Far is for a player about 100
// pixels tall: a body of ten sides strays from a round one by under half a pixel, a hand of eight
// or an eye of six by less, and finer cuts cost triangles no pixel shows. Distant is for the match,
// where a player stands 50 to 85 pixels tall: a head of ten sides, a body of eight and a limb of
// five stray by well under a pixel there.
enum class Size { Large, Medium, Small };

Size SizeOf(Vector3 scale) {
  float size = std::max({scale.x, scale.y, scale.z});
  if (size >= 0.2f) return Size::Large;
  if (size >= 0.08f) return Size::Medium;
  return Size::Small;
}

using Detail = CharaMeshLibrary::Detail;
using Keep = MeshSculptor::Keep;

// One cut of a primitive per detail and size, made once.
struct Cuts {
  std::shared_ptr<engine::Mesh> large, medium, small;
  const engine::Mesh& Of(Size z) const { return z == Size::Large ? *large : z == Size::Medium ? *medium : *small; }
};

const engine::Mesh& Ball(Detail detail, Size z) {
  using engine::MeshPrimitives;
  static const Cuts close{MeshPrimitives::Sphere(1.0f, 12, 9), MeshPrimitives::Sphere(1.0f, 10, 6),
                          MeshPrimitives::Sphere(1.0f, 6, 4)};
  static const Cuts far{MeshPrimitives::Sphere(1.0f, 10, 6), MeshPrimitives::Sphere(1.0f, 8, 4),
                        MeshPrimitives::Sphere(1.0f, 6, 3)};
  // An even number of rows keeps a row on the equator, where a ball is widest.
  static const Cuts distant{MeshPrimitives::Sphere(1.0f, 8, 4), MeshPrimitives::Sphere(1.0f, 6, 4),
                            MeshPrimitives::Sphere(1.0f, 4, 4)};
  return (detail == Detail::Close ? close : detail == Detail::Far ? far : distant).Of(z);
}

// A unit ball of `sides` whose rows lie between the given latitudes (degrees, pole to pole), for a
// piece whose edge must fall where a finer cut's rows put it. Wound as the engine's primitives are.
std::shared_ptr<engine::Mesh> BallWithRows(int sides, const std::vector<float>& latitudes) {
  auto mesh = std::make_shared<engine::Mesh>("Sphere");
  for (float latitude : latitudes) {
    const float phi = latitude * engine::Mathf::Deg2Rad;
    for (int j = 0; j <= sides; ++j) {
      const float a = 2.0f * engine::Mathf::PI * static_cast<float>(j) / static_cast<float>(sides);
      const Vector3 p{std::cos(phi) * std::cos(a), std::sin(phi), std::cos(phi) * std::sin(a)};
      mesh->vertices.push_back(p);
      mesh->normals.push_back(p);
    }
  }
  std::vector<int> triangles;
  auto add = [&](int a, int b, int c) {
    const auto& v = mesh->vertices;
    const auto at = [&](int i) { return v[static_cast<std::size_t>(i)]; };
    const Vector3 face = Vector3::Cross(at(b) - at(a), at(c) - at(a));
    if (face.SqrMagnitude() < 1e-12f) return;  // collapsed at a pole
    if (Vector3::Dot(face, at(a) + at(b) + at(c)) < 0.0f) std::swap(b, c);
    triangles.insert(triangles.end(), {a, b, c});
  };
  const int rows = static_cast<int>(latitudes.size()) - 1;
  auto index = [sides](int i, int j) { return i * (sides + 1) + j; };
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < sides; ++j) {
      add(index(i, j), index(i, j + 1), index(i + 1, j + 1));
      add(index(i, j), index(i + 1, j + 1), index(i + 1, j));
    }
  }
  mesh->SetTriangles(std::move(triangles));
  return mesh;
}

// Unit-radius, unit-height cylinder, scaled into rings and bands.
const engine::Mesh& Ring(Detail detail, Vector3 scale) {
  using engine::MeshPrimitives;
  static const Cuts close{MeshPrimitives::Cylinder(1.0f, 1.0f, 12), MeshPrimitives::Cylinder(1.0f, 1.0f, 10),
                          MeshPrimitives::Cylinder(1.0f, 1.0f, 6)};
  static const Cuts far{MeshPrimitives::Cylinder(1.0f, 1.0f, 10), MeshPrimitives::Cylinder(1.0f, 1.0f, 8),
                        close.small};
  static const Cuts distant{MeshPrimitives::Cylinder(1.0f, 1.0f, 8), MeshPrimitives::Cylinder(1.0f, 1.0f, 6),
                            MeshPrimitives::Cylinder(1.0f, 1.0f, 5)};
  return (detail == Detail::Close ? close : detail == Detail::Far ? far : distant).Of(SizeOf(scale));
}

// Unit-radius capsule four units long, scaled into limbs (all thin: one cut fits them). Both its
// rounded ends lie inside a hand, a shoe, a sleeve or the hips, so a distant limb is a prism of
// five sides as long, with flat ends.
constexpr float kLimbLength = 4.0f;

const engine::Mesh& Limb(Detail detail) {
  static const auto close = engine::MeshPrimitives::Capsule(1.0f, kLimbLength, 10);
  static const auto far = engine::MeshPrimitives::Capsule(1.0f, kLimbLength, 6);
  static const auto distant = engine::MeshPrimitives::Cylinder(1.0f, kLimbLength, 5);
  return detail == Detail::Close ? *close : detail == Detail::Far ? *far : *distant;
}

// Which of a ring's flat ends show; an end buried in a neighbouring piece is left out.
enum class Ends { Both, Top, Bottom, None };

Keep RingEnds(Ends ends, Vector3 scale, Vector3 offset) {
  if (ends == Ends::Both) return {};
  // An end's triangles lie in its plane, half the ring's height from its middle; the side's
  // triangles have their centres within a sixth of it.
  return [ends, half = scale.y * 0.5f, y = offset.y](Vector3 c) {
    float d = c.y - y;
    if (std::abs(d) < half * 0.75f) return true;
    return d > 0.0f ? ends == Ends::Top : ends == Ends::Bottom;
  };
}

// Where the pieces of one mesh go: each sub-mesh has its paint and says whether it is outlined.
// Features drawn on a larger piece (eyes, mouth, cheeks) take no outline of their own when far,
// where their hull would only thicken them by a fraction of a pixel.
class Cut {
 public:
  // A distant cut welds its pieces' corners: at that size the drawing's cost is mostly per vertex
  // and per triangle, not per pixel.
  Cut(std::string name, Detail detail) : detail(detail), sculptor_(std::move(name), 0, detail == Detail::Distant) {}

  int SubMesh(CharaPaint paint, bool outlined = true) {
    paints_.push_back(paint);
    outlined_.push_back(outlined);
    sculptor_.AddSubMesh();
    return static_cast<int>(paints_.size()) - 1;
  }
  void Ball(int subMesh, Vector3 scale, Vector3 offset, const Keep& keep = {}) {
    Ball(subMesh, scale, offset, keep, SizeOf(scale));
  }
  // A ball cut for a piece of the given size, whatever its scale.
  void Ball(int subMesh, Vector3 scale, Vector3 offset, const Keep& keep, Size size) {
    sculptor_.Add(subMesh, ::Ball(detail, size), scale, offset, engine::Quaternion::identity(), keep);
  }
  // The hair's fringe is the edge of its triangles, so the hair keeps the close cut's twelve sides
  // and its rows from 30 degrees below the middle to 30 above, where the fringe and the face's
  // sides are cut; a distant player's has wider rows towards the poles.
  void HairBall(int subMesh, Vector3 scale, Vector3 offset, const Keep& keep) {
    static const auto distant = BallWithRows(12, {-90, -60, -30, -10, 10, 30, 60, 90});
    const engine::Mesh& cut = detail == Detail::Distant ? *distant : ::Ball(Detail::Close, SizeOf(scale));
    sculptor_.Add(subMesh, cut, scale, offset, engine::Quaternion::identity(), keep);
  }
  // The head under the hair, cut as from close by until the player is distant: only the face in
  // the hair's opening shows, and a distant face is a few pixels across.
  void HeadBall(int subMesh, Vector3 scale, Vector3 offset, const Keep& keep) {
    const Detail cut = detail == Detail::Distant ? Detail::Far : Detail::Close;
    sculptor_.Add(subMesh, ::Ball(cut, SizeOf(scale)), scale, offset, engine::Quaternion::identity(), keep);
  }
  void Ring(int subMesh, Vector3 scale, Vector3 offset, Ends ends = Ends::Both, const Keep& keep = {}) {
    Keep ringEnds = RingEnds(ends, scale, offset);
    Keep both = ringEnds && keep ? Keep([ringEnds, keep](Vector3 c) { return ringEnds(c) && keep(c); })
                                 : ringEnds ? ringEnds : keep;
    sculptor_.Add(subMesh, ::Ring(detail, scale), scale, offset, engine::Quaternion::identity(), both);
  }
  void Limb(int subMesh, Vector3 scale, Vector3 offset) { sculptor_.Add(subMesh, ::Limb(detail), scale, offset); }
  CharaMeshLibrary::Entry Finish() { return {sculptor_.Finish(), std::move(paints_), std::move(outlined_)}; }

  const Detail detail;

 private:
  MeshSculptor sculptor_;
  std::vector<CharaPaint> paints_;
  std::vector<bool> outlined_;
};

// A face feature drawn on the head: outlined only when close.
int DrawnOn(Cut& c, CharaPaint paint) { return c.SubMesh(paint, c.detail == Detail::Close); }

// A trim (hem, band, collar) lies inside the figure's outline; its own hull only draws a dark line
// beside it, which a distant player shows as a smudge of a pixel or less.
int Trim(Cut& c, CharaPaint paint) { return c.SubMesh(paint, c.detail != Detail::Distant); }

// A ring end that shows only from close by, as a sliver or an outline beside the piece it sits
// in: an end's outline hull reaches beyond the end itself.
Ends Sliver(const Cut& c, Ends close, Ends far) { return c.detail == Detail::Close ? close : far; }

CharaMeshLibrary::Entry Body(Detail detail) {
  Cut c(std::string(CharaMeshLibrary::BODY), detail);
  const int shirt = c.SubMesh(CharaPaint::Main(0)), trim = Trim(c, CharaPaint::Sub(0));
  c.Ball(shirt, {0.27f, 0.30f, 0.19f}, {0, 0.22f, 0});
  c.Ring(trim, {0.12f, 0.05f, 0.10f}, {0, 0.50f, 0}, Ends::Top);  // collar, its foot in the shirt
  // Chest band: only its rim stands out of the shirt; the caps above and below lie inside it. A
  // distant ball's rows are too far apart to leave a rim, so there the band is a ring's side.
  if (detail == Detail::Distant) {
    c.Ring(trim, {0.276f, 0.03f, 0.196f}, {0, 0.30f, 0}, Ends::None);
  } else {
    c.Ball(trim, {0.276f, 0.045f, 0.196f}, {0, 0.30f, 0}, [](Vector3 p) { return std::abs(p.y - 0.30f) < 0.02f; });
  }
  return c.Finish();
}

CharaMeshLibrary::Entry Hips(Detail detail) {
  Cut c(std::string(CharaMeshLibrary::HIPS), detail);
  const int shorts = c.SubMesh(CharaPaint::Main(0, 0.78f)), hem = Trim(c, CharaPaint::Sub(0));
  c.Ball(shorts, {0.26f, 0.16f, 0.18f}, {0, 0, 0});
  for (float x : {-0.13f, 0.13f}) {
    // Top deep in the hips; the foot sits in the hem, but from close by its outline shows below it.
    c.Ring(shorts, {0.105f, 0.16f, 0.105f}, {x, -0.10f, 0}, Sliver(c, Ends::Bottom, Ends::None));
    c.Ring(hem, {0.108f, 0.03f, 0.108f}, {x, -0.17f, 0}, Sliver(c, Ends::Both, Ends::Bottom));
  }
  return c.Finish();
}

CharaMeshLibrary::Entry Arm(Detail detail) {
  Cut c(std::string(CharaMeshLibrary::ARM), detail);
  const int skin = c.SubMesh(CharaPaint::Fixed(kSkin)), band = Trim(c, CharaPaint::Sub(0));
  c.Limb(skin, {0.065f, 0.10f, 0.065f}, {0, -0.13f, 0});
  // A distant hand is three pixels round: the small cut does.
  const Vector3 hand{0.085f, 0.085f, 0.085f};
  c.Ball(skin, hand, {0, -0.36f, 0}, {}, detail == Detail::Distant ? Size::Small : SizeOf(hand));
  c.Ring(band, {0.074f, 0.05f, 0.074f}, {0, -0.26f, 0}, Sliver(c, Ends::Both, Ends::None));  // wristband
  return c.Finish();
}

CharaMeshLibrary::Entry Leg(Detail detail) {
  Cut c(std::string(CharaMeshLibrary::LEG), detail);
  const int skin = c.SubMesh(CharaPaint::Fixed(kSkin)), sock = Trim(c, CharaPaint::Sub(0)),
            shoe = c.SubMesh(CharaPaint::Main(0, 0.7f));
  c.Limb(skin, {0.085f, 0.125f, 0.085f}, {0, -0.27f, 0});
  c.Ring(sock, {0.092f, 0.14f, 0.092f}, {0, -0.44f, 0}, Sliver(c, Ends::Top, Ends::None));  // foot in the shoe
  c.Ball(shoe, {0.11f, 0.07f, 0.16f}, {0, -0.53f, -0.04f});  // toe forward (-z)
  return c.Finish();
}

// The head faces -z, towards a camera looking along +z. Its centre sits 0.40 above the neck.
// Eyes and mouth lie half in the face: their back halves are needed only for an outline's hull.
// Far, an outlined model's eyes lose their hull but grow by the dark rim it drew round them, in
// a colour close to the outline's, so they keep their size on screen.
void AddFaceFeatures(Cut& c, int eyes, int mouth, bool outline) {
  const bool hulled = c.detail == Detail::Close;
  auto front = [hulled](float z) { return hulled ? Keep{} : Keep([z](Vector3 p) { return p.z < z; }); };
  const float rim = !hulled && outline ? 0.015f : 0.0f;
  for (float x : {-0.14f, 0.14f}) {
    c.Ball(eyes, {0.045f + rim, 0.07f + rim, 0.03f}, {x, 0.36f, -0.395f}, front(-0.395f), Size::Small);
  }
  c.Ball(mouth, {0.045f, 0.018f, 0.02f}, {0, 0.22f, -0.375f}, front(-0.375f));
}

// The hair cap: a ball over the head with the face left open in front, below the fringe.
constexpr Vector3 kHairCentre{0, 0.43f, 0.02f};
constexpr float kHairRadius = 0.445f;
bool InFaceOpening(Vector3 p, float fringe) { return p.z < -0.12f && p.y < fringe; }

void AddHairCap(Cut& c, int hair, float fringe) {
  c.HairBall(hair, {kHairRadius, kHairRadius, kHairRadius}, kHairCentre,
              [fringe](Vector3 p) { return !InFaceOpening(p, fringe); });
}

// The head ball shows through the face opening only: the rest lies under the hair. The margin
// takes in a hair triangle and a head triangle on either side of the opening's edge, wider for
// the coarser cut. Cut like the hair, so the face under the fringe matches it at every detail.
Keep HeadShows(float fringe, Detail detail) {
  return [fringe, margin = detail == Detail::Distant ? 0.3f : 0.2f](Vector3 p) {
    bool farFromOpening = p.z > -0.12f + margin || p.y > fringe + margin;
    return !(farFromOpening && (p - kHairCentre).Magnitude() < kHairRadius - 0.025f);
  };
}

void AddHead(Cut& c, int skin, float neck, float fringe) {
  c.HeadBall(skin, {0.42f, 0.42f, 0.42f}, {0, 0.40f, 0}, HeadShows(fringe, c.detail));
  c.Ring(skin, {neck, 0.12f, neck}, {0, 0.0f, 0}, Ends::None);  // ends in the head and the collar
}

CharaMeshLibrary::Entry BoyFace(std::string name, bool outline, Detail detail) {
  const int faceSlot = outline ? 0 : 1, hairSlot = 1 - faceSlot;
  constexpr float fringe = 0.60f;
  Cut c(std::move(name), detail);
  const int skin = c.SubMesh(CharaPaint::Fixed(kSkin));
  AddHead(c, skin, 0.08f, fringe);
  AddFaceFeatures(c, DrawnOn(c, CharaPaint::Fixed(kEye)), DrawnOn(c, CharaPaint::Fixed(kMouth)), outline);
  AddHairCap(c, c.SubMesh(CharaPaint::Main(hairSlot)), fringe);
  // Headband in the face slot's colour, seen only across the forehead below the fringe.
  c.Ring(Trim(c, CharaPaint::Main(faceSlot)), {0.398f, 0.06f, 0.398f}, {0, 0.56f, 0}, Ends::Both,
         [](Vector3 p) { return p.z < 0.05f; });
  return c.Finish();
}

CharaMeshLibrary::Entry GirlFace(std::string name, bool outline, Detail detail) {
  const int faceSlot = outline ? 0 : 1, hairSlot = 1 - faceSlot;
  constexpr float fringe = 0.58f;
  Cut c(std::move(name), detail);
  const int skin = c.SubMesh(CharaPaint::Main(faceSlot)), trim = Trim(c, CharaPaint::Sub(faceSlot));
  AddHead(c, skin, 0.075f, fringe);
  AddFaceFeatures(c, DrawnOn(c, CharaPaint::Fixed(kEye)), DrawnOn(c, CharaPaint::Fixed(kMouth)), outline);
  // Cheeks a pixel across are left off a distant player.
  if (detail != Detail::Distant) {
    const int cheeks = detail == Detail::Close ? trim : DrawnOn(c, CharaPaint::Sub(faceSlot));
    for (float x : {-0.25f, 0.25f}) c.Ball(cheeks, {0.055f, 0.03f, 0.02f}, {x, 0.27f, -0.305f});
  }
  const int hair = c.SubMesh(CharaPaint::Main(hairSlot));
  AddHairCap(c, hair, fringe);
  c.Ball(hair, {0.40f, 0.40f, 0.25f}, {0, 0.26f, 0.20f});  // long hair down the back
  // Twin tails hang behind; a distant one is four pixels across, which the medium cut draws round.
  const Vector3 tail{0.10f, 0.22f, 0.10f};
  const Size tailCut = detail == Detail::Distant ? Size::Medium : SizeOf(tail);
  for (float x : {-0.40f, 0.40f}) {
    c.Ball(hair, tail, {x, 0.14f, 0.16f}, {}, tailCut);
    c.Ball(trim, {0.07f, 0.05f, 0.05f}, {x * 0.95f, 0.36f, 0.14f});  // ribbons
  }
  return c.Finish();
}

// A sleeve hanging from the shoulder joint; `side` is +1 for the left (+x), -1 for the right. The
// hem's top lies just inside the sleeve, so only its outline could show there, from close by.
CharaMeshLibrary::Entry Shoulder(std::string name, bool girl, float side, Detail detail) {
  Cut c(std::move(name), detail);
  const int sleeve = c.SubMesh(CharaPaint::Main(0)), hem = Trim(c, CharaPaint::Sub(0));
  if (girl) {
    c.Ball(sleeve, {0.13f, 0.11f, 0.13f}, {side * 0.02f, -0.05f, 0});
    c.Ring(hem, {0.10f, 0.03f, 0.10f}, {side * 0.03f, -0.13f, 0}, Sliver(c, Ends::Both, Ends::Bottom));
  } else {
    c.Ball(sleeve, {0.12f, 0.17f, 0.12f}, {side * 0.03f, -0.10f, 0});
    c.Ring(hem, {0.098f, 0.04f, 0.098f}, {side * 0.045f, -0.22f, 0}, Sliver(c, Ends::Both, Ends::Bottom));
  }
  return c.Finish();
}

using Library = std::map<std::string, CharaMeshLibrary::Entry, std::less<>>;

void AddBothVariants(Library& library, std::string_view name, Detail detail, const auto& make) {
  library.emplace(std::string(name), make(std::string(name), true, detail));
  std::string plain = std::string(name) + std::string(CharaMeshLibrary::NO_OUT_LINE_SUFFIX);
  library.emplace(plain, make(plain, false, detail));
}

Library Build(Detail detail) {
  Library library;
  library.emplace(std::string(CharaMeshLibrary::BODY), Body(detail));
  library.emplace(std::string(CharaMeshLibrary::HIPS), Hips(detail));
  library.emplace(std::string(CharaMeshLibrary::ARM), Arm(detail));
  library.emplace(std::string(CharaMeshLibrary::LEG), Leg(detail));
  AddBothVariants(library, CharaMeshLibrary::BOY_FACE, detail, BoyFace);
  AddBothVariants(library, CharaMeshLibrary::GIRL_FACE, detail, GirlFace);
  // Shoulder geometry is the same with and without outline; only the catalogue's names differ.
  auto shoulder = [](bool girl, float side) {
    return [girl, side](std::string name, bool, Detail d) { return Shoulder(std::move(name), girl, side, d); };
  };
  AddBothVariants(library, CharaMeshLibrary::BOY_SHOULDER_L, detail, shoulder(false, 1.0f));
  AddBothVariants(library, CharaMeshLibrary::BOY_SHOULDER_R, detail, shoulder(false, -1.0f));
  AddBothVariants(library, CharaMeshLibrary::GIRL_SHOULDER_L, detail, shoulder(true, 1.0f));
  AddBothVariants(library, CharaMeshLibrary::GIRL_SHOULDER_R, detail, shoulder(true, -1.0f));
  return library;
}

}  // namespace

const CharaMeshLibrary::Entry* CharaMeshLibrary::Find(std::string_view name, Detail detail) {
  static const Library close = Build(Detail::Close), far = Build(Detail::Far), distant = Build(Detail::Distant);
  const Library& library = detail == Detail::Close ? close : detail == Detail::Far ? far : distant;
  auto it = library.find(name);
  return it == library.end() ? nullptr : &it->second;
}
