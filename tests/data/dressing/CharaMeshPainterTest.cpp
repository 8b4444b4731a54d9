/*
 * Checks the character meshes and the step that paints them. CharaMeshLibrary::Find() gives an
 * entry for a mesh name and detail, holding the mesh with a paint and an outline flag per
 * sub-mesh; CharaMeshPainter::Paint() turns such an entry and a list of colours into one mesh with
 * vertex colours, grouped by that flag. Painted meshes are shared between equal requests for as
 * long as somebody holds them.
 */
#include "data/dressing/CharaMeshPainter.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/dressing/CharaMeshLibrary.h"

namespace {

using Detail = CharaMeshLibrary::Detail;

// Shoulders are represented by one side each, the boy's left and the girl's right.
const std::string kNames[] = {
    std::string(CharaMeshLibrary::BODY),           std::string(CharaMeshLibrary::HIPS),
    std::string(CharaMeshLibrary::ARM),            std::string(CharaMeshLibrary::LEG),
    std::string(CharaMeshLibrary::BOY_FACE),       std::string(CharaMeshLibrary::GIRL_FACE),
    std::string(CharaMeshLibrary::BOY_FACE_NO_OUT_LINE), std::string(CharaMeshLibrary::GIRL_FACE_NO_OUT_LINE),
    std::string(CharaMeshLibrary::BOY_SHOULDER_L), std::string(CharaMeshLibrary::GIRL_SHOULDER_R)};

// Three indices make one triangle.
int TriangleCount(const engine::Mesh& mesh) { return static_cast<int>(mesh.triangles().size()) / 3; }

// One colour per sub-mesh, each told apart by its red.
std::vector<engine::Color> Distinct(const CharaMeshLibrary::Entry& entry) {
  // Red rises by 0.05 per sub-mesh, so the first gets 0.05 and the fourth 0.20. A red value found
  // on a painted vertex therefore tells which sub-mesh it came from.
  std::vector<engine::Color> colours;
  for (std::size_t i = 0; i < entry.paints.size(); ++i) colours.push_back({0.05f * static_cast<float>(i + 1), 0.5f, 0.5f, 1});
  return colours;
}

}  // namespace

TEST(CharaMeshLibraryTest, EveryMeshAtEveryDetailHasAPaintPerSubMeshAndEachCoarserDetailIsACheaperCut) {
  for (const std::string& name : kNames) {
    SCOPED_TRACE(name);
    const CharaMeshLibrary::Entry* cuts[] = {CharaMeshLibrary::Find(name, Detail::Close),
                                             CharaMeshLibrary::Find(name, Detail::Far),
                                             CharaMeshLibrary::Find(name, Detail::Distant)};
    for (const CharaMeshLibrary::Entry* e : cuts) {
      ASSERT_NE(e, nullptr);
      EXPECT_EQ(e->mesh->name(), name);
      EXPECT_EQ(static_cast<int>(e->paints.size()), e->mesh->subMeshCount());
      EXPECT_EQ(e->outlined.size(), e->paints.size());
      for (int s = 0; s < e->mesh->subMeshCount(); ++s) EXPECT_FALSE(e->mesh->GetTriangles(s).empty()) << s;
    }
    // Comparing neighbours strictly in pairs also proves that Distant is cheaper than Close.
    EXPECT_LT(TriangleCount(*cuts[1]->mesh), TriangleCount(*cuts[0]->mesh));
    EXPECT_LT(TriangleCount(*cuts[2]->mesh), TriangleCount(*cuts[1]->mesh));
    // From close by every piece keeps its own outline, as the model always had.
    const CharaMeshLibrary::Entry& close = *cuts[0];
    // Collapsing the flags into a set makes a single false visible as a second member, and an
    // entry without flags would fail as well.
    EXPECT_EQ(std::set<bool>(close.outlined.begin(), close.outlined.end()), std::set<bool>{true});
  }
}

TEST(CharaMeshPainterTest, EveryPieceTakesItsPaintsColourAndDrawnOnFeaturesGoToTheSecondSubMesh) {
  const CharaMeshLibrary::Entry& face = *CharaMeshLibrary::Find(CharaMeshLibrary::GIRL_FACE, Detail::Far);
  const std::vector<engine::Color> colours = Distinct(face);
  auto painted = CharaMeshPainter::Paint(face, colours);
  ASSERT_EQ(painted->subMeshCount(), 2);
  EXPECT_EQ(painted->name(), face.mesh->name());
  EXPECT_EQ(painted->vertices, face.mesh->vertices);
  // Painting regroups triangles between sub-meshes without adding or dropping any.
  EXPECT_EQ(TriangleCount(*painted), TriangleCount(*face.mesh));
  // The colours each painted sub-mesh shows are those of the source sub-meshes it took in.
  std::set<float> outlinedReds, drawnOnReds, wantOutlined, wantDrawnOn;
  // Sorts the source reds by outline flag into the two sets the painted mesh has to reproduce.
  // Exact float comparison works because the painter passes the colours through unchanged.
  for (std::size_t s = 0; s < face.paints.size(); ++s) (face.outlined[s] ? wantOutlined : wantDrawnOn).insert(colours[s].r);
  for (int v : painted->UsedVertices(CharaMeshPainter::OUTLINED)) outlinedReds.insert(painted->colors.at(static_cast<std::size_t>(v)).r);
  for (int v : painted->UsedVertices(CharaMeshPainter::DRAWN_ON)) drawnOnReds.insert(painted->colors.at(static_cast<std::size_t>(v)).r);
  EXPECT_EQ(outlinedReds, wantOutlined);
  EXPECT_EQ(drawnOnReds, wantDrawnOn);
  // Without this, a face with no drawn-on features would let the comparison above pass with two
  // empty sets.
  EXPECT_FALSE(wantDrawnOn.empty());

  // A mesh with nothing drawn on it is one sub-mesh; a missing colour paints grey.
  const CharaMeshLibrary::Entry& body = *CharaMeshLibrary::Find(CharaMeshLibrary::BODY, Detail::Far);
  // One colour is given for a mesh with more sub-meshes: the first vertex takes the red, while the
  // last belongs to a sub-mesh without a colour and turns grey.
  auto plain = CharaMeshPainter::Paint(body, {engine::Color::red()});
  EXPECT_EQ(plain->subMeshCount(), 1);
  EXPECT_EQ(plain->colors.front(), engine::Color::red());
  EXPECT_EQ(plain->colors.back(), engine::Color::gray());
}

TEST(CharaMeshPainterTest, FiguresDressedAlikeShareOnePaintedMeshAndOthersGetTheirOwn) {
  const CharaMeshLibrary::Entry& arm = *CharaMeshLibrary::Find(CharaMeshLibrary::ARM, Detail::Far);
  const CharaMeshLibrary::Entry& closeArm = *CharaMeshLibrary::Find(CharaMeshLibrary::ARM, Detail::Close);
  const std::vector<engine::Color> red = {engine::Color::red(), engine::Color::white()};
  const std::vector<engine::Color> blue = {engine::Color::blue(), engine::Color::white()};
  auto first = CharaMeshPainter::Paint(arm, red);
  // Comparing the pointers shows whether the mesh itself is shared. Equal colours on the same cut
  // give the same mesh; changing either the colours or the detail gives another.
  EXPECT_EQ(CharaMeshPainter::Paint(arm, red), first);
  EXPECT_NE(CharaMeshPainter::Paint(arm, blue), first);
  EXPECT_NE(CharaMeshPainter::Paint(closeArm, red), first);
  // Once nobody holds it, a painting is let go and made afresh.
  std::weak_ptr<engine::Mesh> watch = first;
  // `first` is the last owner, since the temporaries from the comparisons are gone. The watch
  // expiring proves that the painter keeps no owning reference, and the next call must paint again
  // instead of returning the dead entry.
  first.reset();
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(CharaMeshPainter::Paint(arm, red)->colors.front(), engine::Color::red());
}
