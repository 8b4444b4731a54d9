/*
 * Supplies the map, marker and crosshair pictures, and the marker positions that go with the map.
 * Outlines and prefecture centres are held in degrees, and Project or ProjectInset turns them into
 * map units. The outlines go on through ToPixel to be painted, while MarkerPositions stays in map
 * units, so a change of scale or centre moves land and markers together. Collection calls Paint
 * for a picture only when no PNG was loaded for it.
 */
#include "online/map/OnlineJapanArt.h"
#include "engine/core/BuildPaths.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/sprite/ImagePainter.h"

namespace {

using engine::Color;
using engine::ImagePainter;
using engine::Rect;
using engine::Vector2;

const Color kInk = Color::FromBytes(58, 42, 34);
const Color kSeaTop = Color::FromBytes(150, 214, 240);
const Color kSeaBottom = Color::FromBytes(96, 176, 224);
const Color kLand = Color::FromBytes(168, 214, 120);
const Color kMarker = Color::FromBytes(240, 80, 90);
const Color kTarget = Color::FromBytes(230, 40, 50);

// Longitude and latitude in degrees.
struct Geo {
  float lon;
  float lat;
};

// Map units per degree, and the point at the map's centre.
constexpr float kScale = 32.0f;
// Lands on map (0, 0), which is pixel (336.5, 283.5). At 32 units per degree the picture reaches
// about 10.5 degrees to each side and 8.9 up and down, so an outline point beyond that falls off
// the picture.
constexpr Geo kCentre{137.6f, 38.2f};
// Okinawa is drawn larger in an inset at the lower right.
constexpr float kInsetScale = 48.0f;
// Lands on kInsetAt. The main projection would put this point at (-308.8, -376), below the map's
// lower edge at -283.5, hence the separate inset.
constexpr Geo kInsetCentre{127.95f, 26.45f};
constexpr Vector2 kInsetAt{215.0f, -190.0f};
// Half the frame's width and height in map units. The outline reaches at most 16.8 units sideways
// and 19.2 up or down from the centre, so it has room to spare.
constexpr Vector2 kInsetHalf{60.0f, 48.0f};

// One scale serves both axes, with no correction for latitude. {139.5, 35.7} gives (60.8, -80),
// which ToPixel turns into (397.3, 363.5).
Vector2 Project(Geo g) { return {(g.lon - kCentre.lon) * kScale, (g.lat - kCentre.lat) * kScale}; }
Vector2 ProjectInset(Geo g) {
  return {kInsetAt.x + (g.lon - kInsetCentre.lon) * kInsetScale, kInsetAt.y + (g.lat - kInsetCentre.lat) * kInsetScale};
}

// Map units (y up, centre 0) to picture pixels (y down, origin top-left).
Vector2 ToPixel(Vector2 map) { return {map.x + OnlineJapanArt::kMapWidth * 0.5f, OnlineJapanArt::kMapHeight * 0.5f - map.y}; }

// The outlines list their corners in order around the shore, without repeating the first one at
// the end; Island closes the loop.
const std::vector<Geo> kHokkaido = {
    {140.0f, 41.45f}, {140.75f, 41.75f}, {141.15f, 41.8f}, {140.95f, 42.05f}, {140.5f, 42.5f}, {141.0f, 42.35f},
    {141.7f, 42.6f},  {142.6f, 42.15f},  {143.3f, 41.95f}, {143.6f, 42.6f},   {144.4f, 42.95f}, {145.6f, 43.3f},
    {145.2f, 43.6f},  {145.3f, 44.3f},   {144.3f, 44.0f},  {143.0f, 44.6f},   {142.0f, 45.5f},  {141.6f, 45.3f},
    {141.8f, 44.4f},  {141.3f, 43.7f},   {141.4f, 43.2f},  {140.5f, 43.3f},   {140.0f, 42.6f},  {140.1f, 42.0f},
};

const std::vector<Geo> kHonshu = {
    {140.35f, 41.25f}, {140.9f, 41.5f},   {141.45f, 41.4f},  {141.3f, 40.9f},   {141.55f, 40.5f},  {142.05f, 39.6f},
    {141.6f, 38.8f},   {141.5f, 38.3f},   {141.0f, 38.2f},   {141.0f, 37.0f},   {140.6f, 36.3f},   {140.85f, 35.7f},
    {140.4f, 35.2f},   {139.85f, 34.9f},  {139.95f, 35.5f},  {139.7f, 35.6f},   {139.65f, 35.15f}, {139.15f, 35.25f},
    {138.85f, 34.6f},  {138.75f, 35.05f}, {138.3f, 34.6f},   {137.2f, 34.6f},   {136.9f, 34.95f},  {136.6f, 34.7f},
    {136.85f, 34.25f}, {136.2f, 33.8f},   {135.8f, 33.45f},  {135.1f, 33.9f},   {135.3f, 34.5f},   {135.0f, 34.65f},
    {134.2f, 34.65f},  {133.9f, 34.5f},   {133.0f, 34.3f},   {132.4f, 34.3f},   {131.9f, 34.0f},   {131.2f, 34.0f},
    {130.9f, 33.95f},  {130.95f, 34.35f}, {131.4f, 34.45f},  {132.1f, 34.9f},   {132.6f, 35.5f},   {133.3f, 35.5f},
    {134.2f, 35.55f},  {135.2f, 35.75f},  {135.5f, 35.5f},   {136.0f, 35.65f},  {136.1f, 36.2f},   {136.7f, 36.8f},
    {136.7f, 37.35f},  {137.35f, 37.5f},  {137.0f, 37.05f},  {137.2f, 36.75f},  {137.7f, 36.95f},  {138.3f, 37.2f},
    {138.9f, 37.8f},   {139.5f, 38.3f},   {139.8f, 38.9f},   {140.0f, 39.6f},   {139.7f, 39.9f},   {140.05f, 40.2f},
    {139.95f, 40.6f},  {140.3f, 41.0f},
};

const std::vector<Geo> kShikoku = {
    {132.0f, 33.34f}, {132.7f, 33.9f}, {133.3f, 34.0f},  {134.0f, 34.35f}, {134.6f, 34.2f}, {134.7f, 33.8f},
    {134.18f, 33.25f}, {133.6f, 33.5f}, {133.0f, 32.72f}, {132.5f, 32.9f},  {132.4f, 33.3f},
};

const std::vector<Geo> kKyushu = {
    {130.85f, 33.95f}, {131.7f, 33.6f},  {131.55f, 33.2f}, {131.95f, 32.9f}, {131.5f, 32.0f},  {131.1f, 31.3f},
    {130.66f, 30.99f}, {130.6f, 31.5f},  {130.2f, 31.25f}, {130.2f, 31.8f},  {130.55f, 32.5f}, {130.45f, 32.8f},
    {130.2f, 33.1f},   {129.85f, 32.7f}, {129.6f, 33.05f}, {129.85f, 33.5f}, {130.4f, 33.6f},
};

const std::vector<Geo> kSado = {{138.2f, 38.2f}, {138.55f, 38.3f}, {138.5f, 37.85f}, {138.25f, 37.8f}};
const std::vector<Geo> kAwaji = {{134.9f, 34.6f}, {135.0f, 34.55f}, {134.85f, 34.2f}, {134.7f, 34.25f}};

const std::vector<Geo> kOkinawa = {
    {127.65f, 26.1f}, {127.8f, 26.45f}, {128.0f, 26.6f}, {128.3f, 26.85f}, {128.25f, 26.65f}, {127.95f, 26.35f},
    {127.75f, 26.1f},
};

// Each prefecture's centre, in the order of the prefecture numbers.
const std::array<Geo, OnlineUserData::PREFECTURE_NUM - 1> kPrefectures = {{
    {142.8f, 43.3f},  {140.8f, 40.75f}, {141.3f, 39.6f},  {140.9f, 38.4f},  {140.3f, 39.75f}, {140.1f, 38.4f},
    {140.2f, 37.4f},  {140.3f, 36.3f},  {139.8f, 36.7f},  {139.0f, 36.5f},  {139.4f, 36.0f},  {140.2f, 35.5f},
    {139.5f, 35.7f},  {139.4f, 35.4f},  {138.9f, 37.5f},  {137.2f, 36.6f},  {136.8f, 36.8f},  {136.2f, 35.9f},
    {138.6f, 35.6f},  {138.0f, 36.2f},  {137.0f, 35.8f},  {138.3f, 35.05f}, {137.2f, 35.0f},  {136.4f, 34.5f},
    {136.1f, 35.2f},  {135.5f, 35.2f},  {135.5f, 34.6f},  {134.8f, 35.0f},  {135.9f, 34.3f},  {135.4f, 33.95f},
    {133.8f, 35.4f},  {132.6f, 35.1f},  {133.8f, 34.9f},  {132.8f, 34.5f},  {131.5f, 34.2f},  {134.3f, 33.9f},
    {134.0f, 34.2f},  {132.8f, 33.6f},  {133.4f, 33.4f},  {130.7f, 33.5f},  {130.1f, 33.3f},  {129.9f, 32.9f},
    {130.8f, 32.6f},  {131.5f, 33.2f},  {131.3f, 32.1f},  {130.5f, 31.6f},
}};
// Kept out of kPrefectures because it needs the inset's projection; it lands at (210.2, -194.8).
constexpr Geo kOkinawaCentre{127.85f, 26.35f};

// The caller passes the projection, so the same code draws the main islands and the inset. The
// fill comes first, otherwise it would cover the inner half of the shoreline.
void Island(engine::Image& image, const std::vector<Geo>& outline, Vector2 (*project)(Geo)) {
  std::vector<Vector2> points;
  for (Geo g : outline) points.push_back(ToPixel(project(g)));
  ImagePainter::FillPolygon(image, points, kLand);
  // The remainder joins the last point to the first: with 4 points, i = 3 draws from point 3 back
  // to point 0.
  for (std::size_t i = 0; i < points.size(); ++i) {
    ImagePainter::Line(image, points[i], points[(i + 1) % points.size()], 2.5f, kInk);
  }
}

void InsetFrame(engine::Image& image) {
  // In map units y grows upward, so adding the half height gives the top edge. The corners come
  // out as pixels (491.5, 425.5) and (611.5, 521.5), a frame of 120 by 96.
  Vector2 a = ToPixel({kInsetAt.x - kInsetHalf.x, kInsetAt.y + kInsetHalf.y});
  Vector2 b = ToPixel({kInsetAt.x + kInsetHalf.x, kInsetAt.y - kInsetHalf.y});
  const Color frame{kInk.r, kInk.g, kInk.b, 0.6f};
  ImagePainter::Line(image, a, {b.x, a.y}, 2, frame);
  ImagePainter::Line(image, {b.x, a.y}, b, 2, frame);
  ImagePainter::Line(image, b, {a.x, b.y}, 2, frame);
  ImagePainter::Line(image, {a.x, b.y}, a, 2, frame);
}

}  // namespace

// Each call looks at the disk again and builds a new collection; nothing is cached between calls.
std::shared_ptr<engine::SpriteCollection> OnlineJapanArt::Collection() {
  auto collection = std::make_shared<engine::SpriteCollection>("online_japan");
  const std::string folder = std::string(engine::BuildPaths::AssetDir()) + "/art/";
  for (const char* name : {MAP, MARKER, TARGET}) {
    const std::string file = folder + name + ".png";
    std::optional<engine::Image> loaded;
    // A replacement map has to keep the same geography, since the marker positions come from the
    // tables here and not from the picture.
    if (std::filesystem::exists(file)) loaded = engine::Image::LoadPng(file);
    // An empty result from the loader also ends in the painted picture, so each of the three names
    // gets an entry.
    collection->Add(name, std::make_shared<const engine::Image>(loaded ? std::move(*loaded) : Paint(name)));
  }
  return collection;
}

engine::Image OnlineJapanArt::Paint(const std::string& name) {
  if (name == MAP) return Map();
  if (name == MARKER) return Marker();
  if (name == TARGET) return Target();
  return {};
}

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid.
const std::array<Vector2, OnlineUserData::PREFECTURE_NUM>& OnlineJapanArt::MarkerPositions() {
  static const std::array<Vector2, OnlineUserData::PREFECTURE_NUM> positions = [] {
    std::array<Vector2, OnlineUserData::PREFECTURE_NUM> made{};
    for (std::size_t i = 0; i < kPrefectures.size(); ++i) made[i] = Project(kPrefectures[i]);
    // kPrefectures has one entry fewer than this array, so the loop leaves the last slot free for
    // the inset's marker.
    made.back() = ProjectInset(kOkinawaCentre);
    return made;
  }();
  return positions;
}

engine::Image OnlineJapanArt::Map() {
  engine::Image image = ImagePainter::Blank(kMapWidth, kMapHeight);
  ImagePainter::FillRoundedRect(image, Rect(0, 0, kMapWidth, kMapHeight), 28, kInk);
  // The sea is inset by 4 pixels on each side, which leaves the ink below visible as a border. The
  // radius drops by the same 4, from 28 to 24, to keep the border even around the corners.
  ImagePainter::FillRoundedRect(image, Rect(4, 4, kMapWidth - 8, kMapHeight - 8), 24, kSeaTop, kSeaBottom);
  for (const auto* outline : {&kHokkaido, &kHonshu, &kShikoku, &kKyushu, &kSado, &kAwaji}) {
    Island(image, *outline, Project);
  }
  // Drawn after the main islands and before Okinawa, so the frame lies over the former and under
  // the latter.
  InsetFrame(image);
  Island(image, kOkinawa, ProjectInset);
  return image;
}

engine::Image OnlineJapanArt::Marker() {
  engine::Image image = ImagePainter::Blank(16, 16);
  ImagePainter::FillCircle(image, {8, 8}, 7.5f, kInk);
  ImagePainter::FillCircle(image, {8, 8}, 6, Color::white());
  ImagePainter::FillCircle(image, {8, 8}, 4, kMarker);
  return image;
}

engine::Image OnlineJapanArt::Target() {
  engine::Image image = ImagePainter::Blank(64, 64);
  // The wider white ring goes under the red one and shows as a light rim that sets the crosshair
  // off from the land.
  ImagePainter::StrokeCircle(image, {32, 32}, 20, 6, Color::white());
  ImagePainter::StrokeCircle(image, {32, 32}, 20, 3.5f, kTarget);
  for (Vector2 d : {Vector2{1, 0}, Vector2{-1, 0}, Vector2{0, 1}, Vector2{0, -1}}) {
    // Each arm runs from 12 to 31 pixels off the centre, crossing the ring at 20 and stopping a
    // pixel short of the 64-pixel picture's edge. The gap inside 12 keeps the centre dot apart.
    ImagePainter::Line(image, {32 + d.x * 12, 32 + d.y * 12}, {32 + d.x * 31, 32 + d.y * 31}, 3.5f, kTarget);
  }
  ImagePainter::FillCircle(image, {32, 32}, 3, kTarget);
  return image;
}
