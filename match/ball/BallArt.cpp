#include "match/ball/BallArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/math/Mathf.h"

using engine::Color;
using engine::Image;
using engine::Mesh;
using engine::Vector3;

namespace {
// Grid cells per cube side: a multiple of three, so the strip borders fall on grid lines.
constexpr int kCells = 12;
constexpr float kSeamShade = 0.72f;
constexpr int kArtSize = 64;

// A point of the cube side `axis` (0 x, 1 y, 2 z; sign ±1) at side coordinates u, v in [-1, 1].
Vector3 CubePoint(int axis, float sign, float u, float v) {
  switch (axis) {
    case 0: return {sign, u, v};
    case 1: return {v, sign, u};
    default: return {u, v, sign};
  }
}

// A strip's cell row lies on a seam when it touches the strip's border.
bool OnSeam(int row) { return row % (kCells / 3) == 0; }

void AddSide(Mesh& mesh, std::vector<int> (&triangles)[2], int axis, float sign, float radius) {
  auto coord = [](int i) { return -1.0f + 2.0f * static_cast<float>(i) / kCells; };
  // Each side's three strips run along u, split by v, the middle one in the trim colour; each
  // strip has its own vertices so its colour and its seams stay crisp.
  for (int strip = 0; strip < 3; ++strip) {
    int first = strip * kCells / 3, rows = kCells / 3;
    int stripBase = static_cast<int>(mesh.vertices.size());
    for (int r = 0; r <= rows; ++r) {
      for (int c = 0; c <= kCells; ++c) {
        Vector3 n = CubePoint(axis, sign, coord(c), coord(first + r)).Normalized();
        mesh.vertices.push_back(n * radius);
        mesh.normals.push_back(n);
        bool seam = OnSeam(r) || c == 0 || c == kCells;
        float shade = seam ? kSeamShade : 1.0f;
        mesh.colors.push_back({shade, shade, shade, 1.0f});
      }
    }
    auto at = [&](int r, int c) { return stripBase + r * (kCells + 1) + c; };
    std::vector<int>& out = triangles[strip == 1 ? 1 : 0];
    auto triangle = [&](int a, int b, int c) {
      Vector3 face = Vector3::Cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
      // Clockwise seen from outside, so the face's cross product points out.
      if (Vector3::Dot(face, mesh.vertices[a]) < 0.0f) std::swap(b, c);
      out.insert(out.end(), {a, b, c});
    };
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < kCells; ++c) {
        triangle(at(r, c), at(r, c + 1), at(r + 1, c + 1));
        triangle(at(r, c), at(r + 1, c + 1), at(r + 1, c));
      }
    }
  }
}

std::shared_ptr<Image> Paint(const std::function<Color(float, float)>& at) {
  auto image = std::make_shared<Image>(kArtSize, kArtSize);
  for (int y = 0; y < kArtSize; ++y) {
    for (int x = 0; x < kArtSize; ++x) {
      float dx = (static_cast<float>(x) + 0.5f) / kArtSize * 2.0f - 1.0f;
      float dy = (static_cast<float>(y) + 0.5f) / kArtSize * 2.0f - 1.0f;
      float r = std::sqrt(dx * dx + dy * dy);
      Color c = at(r, std::atan2(dy, dx));
      uint8_t* p = image->Pixel(x, y);
      p[0] = static_cast<uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255.0f + 0.5f);
      p[1] = static_cast<uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255.0f + 0.5f);
      p[2] = static_cast<uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255.0f + 0.5f);
      p[3] = static_cast<uint8_t>(std::clamp(c.a, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
  }
  return image;
}

// 1 inside `edge`, 0 outside it, with a one-texel soft border.
float Inside(float r, float edge) { return std::clamp((edge - r) * kArtSize * 0.5f + 0.5f, 0.0f, 1.0f); }
}  // namespace

std::shared_ptr<Mesh> BallArt::BallMesh(float radius) {
  auto mesh = std::make_shared<Mesh>("Mesh_Ball");
  std::vector<int> triangles[2];
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {1.0f, -1.0f}) AddSide(*mesh, triangles, axis, sign, radius);
  }
  mesh->SetSubMeshCount(2);
  mesh->SetTriangles(std::move(triangles[0]), 0);
  mesh->SetTriangles(std::move(triangles[1]), 1);
  mesh->RecalculateBounds();
  return mesh;
}

std::vector<std::shared_ptr<engine::Material>> BallArt::BallMaterials(const MaterialData& data, float outlineWidth) {
  std::vector<std::shared_ptr<engine::Material>> out;
  for (Color color : {data.color, data.subColor}) {
    auto material = std::make_shared<engine::Material>(data.name, color);
    material->SetFloat("_Outline", outlineWidth);
    material->SetColor("_OutlineColor", Color::black());
    out.push_back(std::move(material));
  }
  return out;
}

std::shared_ptr<Image> BallArt::ShadowImage() {
  return Paint([](float r, float) {
    float a = Inside(r, 0.95f) * (1.0f - 0.45f * r * r);
    return Color{0.08f, 0.06f, 0.05f, a};
  });
}

std::shared_ptr<Image> BallArt::DropMarkImage() {
  return Paint([](float r, float) {
    float disc = Inside(r, 0.55f) * 0.55f;
    float spot = Inside(r, 0.16f);
    return Color::Lerp(Color{1, 1, 1, disc}, Color{0.2f, 0.2f, 0.2f, 0.9f}, spot);
  });
}

std::shared_ptr<Image> BallArt::DropMarkRingImage() {
  return Paint([](float r, float angle) {
    float band = Inside(r, 0.95f) * (1.0f - Inside(r, 0.72f));
    // Six dashes round the ring.
    float dash = std::fmod(angle / engine::Mathf::PI * 3.0f + 6.0f, 1.0f) < 0.72f ? 1.0f : 0.0f;
    return Color{1, 1, 1, band * dash};
  });
}

std::shared_ptr<Image> BallArt::WaveImage() {
  return Paint([](float r, float) { return Color{1, 1, 1, 0.8f * Inside(r, 0.95f) * (1.0f - Inside(r, 0.82f))}; });
}
