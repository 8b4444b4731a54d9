/*
 * Paint looks for a live mesh under a key made of the entry and its colours, and only on a miss
 * has Build make one. Build copies the entry's geometry, writes each sub-mesh's colour into its
 * vertices and merges the triangles into one or two sub-meshes. The cache is a function static
 * without a lock, so callers have to stay on one thread.
 */
#include "data/dressing/CharaMeshPainter.h"

#include <map>
#include <tuple>

namespace {

using Key = std::tuple<const CharaMeshLibrary::Entry*, std::vector<std::tuple<float, float, float, float>>>;

Key KeyOf(const CharaMeshLibrary::Entry& entry, const std::vector<engine::Color>& colours) {
  std::vector<std::tuple<float, float, float, float>> c;
  for (const engine::Color& k : colours) c.emplace_back(k.r, k.g, k.b, k.a);
  // The entry counts by its address and the colours compare exactly, so the slightest difference
  // in one channel gives another mesh.
  return {&entry, std::move(c)};
}

std::shared_ptr<engine::Mesh> Build(const CharaMeshLibrary::Entry& entry, const std::vector<engine::Color>& colours) {
  const engine::Mesh& source = *entry.mesh;
  auto mesh = std::make_shared<engine::Mesh>(source.name());
  mesh->vertices = source.vertices;
  mesh->normals = source.normals;
  mesh->colors.assign(source.vertices.size(), engine::Color::gray());
  std::vector<int> outlined, drawnOn;
  for (int s = 0; s < source.subMeshCount(); ++s) {
    auto i = static_cast<std::size_t>(s);
    const engine::Color colour = i < colours.size() ? colours[i] : engine::Color::gray();
    for (int v : source.UsedVertices(s)) {
      // A vertex used by two sub-meshes ends up in the colour of the later one.
      if (v < static_cast<int>(mesh->colors.size())) mesh->colors[static_cast<std::size_t>(v)] = colour;
    }
    const std::vector<int>& tris = source.GetTriangles(s);
    // A sub-mesh without a flag counts as outlined. With flags true, false, true, sub-meshes 0 and
    // 2 merge into OUTLINED and sub-mesh 1 goes to DRAWN_ON.
    bool hulled = i >= entry.outlined.size() || entry.outlined[i];
    std::vector<int>& into = hulled ? outlined : drawnOn;
    into.insert(into.end(), tris.begin(), tris.end());
  }
  mesh->SetSubMeshCount(drawnOn.empty() ? 1 : 2);
  mesh->SetTriangles(std::move(outlined), CharaMeshPainter::OUTLINED);
  if (!drawnOn.empty()) mesh->SetTriangles(std::move(drawnOn), CharaMeshPainter::DRAWN_ON);
  return mesh;
}

}  // namespace

std::shared_ptr<engine::Mesh> CharaMeshPainter::Paint(const CharaMeshLibrary::Entry& entry,
                                                      const std::vector<engine::Color>& colours) {
  // Weak, so a dressing no figure wears any more is let go; a painted mesh is never changed after
  // it is built, so sharing it is safe.
  static std::map<Key, std::weak_ptr<engine::Mesh>> painted;
  Key key = KeyOf(entry, colours);
  if (auto found = painted.find(key); found != painted.end()) {
    if (auto mesh = found->second.lock()) return mesh;
  }
  // Sweeping only on a miss keeps hits cheap and still stops dead keys from piling up.
  std::erase_if(painted, [](const auto& item) { return item.second.expired(); });
  auto mesh = Build(entry, colours);
  painted[std::move(key)] = mesh;
  return mesh;
}
