/*
 * Builds small scenes, renders them into a 64 x 64 image and checks single pixels against the
 * colour geometry says should be there. Most scenes go through one helper that makes an object
 * with a mesh and an unlit material, so a covered pixel shows the material's colour unchanged by
 * light. A rendered frame is a snapshot: after a material, mesh or transform is changed, a new one
 * must be taken before sampling again. Two tests read material identity and bounds without
 * rendering, and the closing pair checks mesh data with no scene at all.
 */
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include "RenderTestScene.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"

namespace engine {
namespace {

using testing::RenderFixture;
using testing::SameColor;

// Gives each object a material of its own, so changing one object's queue or colour cannot reach
// another in the same scene. The mesh pointer is shared rather than copied, which lets a test keep
// its own handle and edit the mesh after it has been drawn.
MeshRenderer* AddMesh(const std::string& name, std::shared_ptr<Mesh> mesh, Vector3 at, Color color) {
  GameObject* o = GameObject::Create(name);
  o->transform().SetPosition(at);
  o->AddComponent<MeshFilter>(std::move(mesh));
  auto material = std::make_shared<Material>(name, color);
  material->SetLit(false);
  return o->AddComponent<MeshRenderer>(material);
}

// The camera looks along +z from ten units before the origin in perspective. With a 60° view, one
// unit at z = 0 spans 32 / tan 30° / 10, about 5.5 pixels, and the sampled columns below follow
// from that.
class MeshRendererTest : public ::testing::Test {
 protected:
  RenderFixture f{64, 64};
  Camera* cam = nullptr;
  void SetUp() override { cam = f.AddCamera("cam", {0, 0, -10}, false); }
};

// The far box's front face is 14.5 units away, so its half width of 3 covers about 11 pixels.
// Column 32 + 7 therefore still shows it beside the near box, proving it was drawn and not merely
// lost.
TEST_F(MeshRendererTest, NearBoxHidesFarBoxWhateverTheOrderTheyAreDrawnIn) {
  for (bool nearFirst : {true, false}) {
    MeshRenderer* a = nullptr;
    MeshRenderer* b = nullptr;
    if (nearFirst) {
      a = AddMesh("near", MeshPrimitives::Box(), {0, 0, 0}, Color::red());
      b = AddMesh("far", MeshPrimitives::Box({6, 6, 1}), {0, 0, 5}, Color::green());
    } else {
      b = AddMesh("far", MeshPrimitives::Box({6, 6, 1}), {0, 0, 5}, Color::green());
      a = AddMesh("near", MeshPrimitives::Box(), {0, 0, 0}, Color::red());
    }
    // Same queue and an opaque sort would put near first anyway; the z-buffer must hold even
    // when the far box comes later in the queue.
    b->material()->SetRenderQueue(Material::kGeometryQueue + 1);
    Image frame = f.Frame();
    EXPECT_TRUE(SameColor(frame.At(32, 32), Color::red())) << nearFirst;
    EXPECT_TRUE(SameColor(frame.At(32 + 7, 32), Color::green())) << nearFirst;
    // Both boxes must go before the next round, or that round would be drawn over leftovers and
    // the creation order would no longer be what is tested.
    f.engine.DestroyImmediate(&a->gameObject());
    f.engine.DestroyImmediate(&b->gameObject());
  }
}

TEST_F(MeshRendererTest, GeometryAcrossTheNearPlaneIsClippedNotLost) {
  AddMesh("wall", MeshPrimitives::Box({20, 20, 20}), {0, 0, -5}, Color::blue());
  Image frame = f.Frame();
  // The camera sits inside the box: it faces away on every side, so nothing shows.
  EXPECT_TRUE(SameColor(frame.At(32, 32), Color::black()));
  // A floor running from behind the camera to far ahead fills the lower half up to its horizon.
  AddMesh("floor", MeshPrimitives::Plane(100), {0, -1, 0}, Color::yellow());
  // The bottom row looks down about 0.57 units for each unit ahead, so it meets the floor one unit
  // below the eye some 1.8 units in front. Those triangles also reach behind the camera, so
  // dropping them whole instead of clipping would leave the row black. Row 20 is above the
  // horizon.
  frame = f.Frame();
  EXPECT_TRUE(SameColor(frame.At(32, 63), Color::yellow()));
  EXPECT_TRUE(SameColor(frame.At(0, 63), Color::yellow()));
  EXPECT_TRUE(SameColor(frame.At(32, 20), Color::black()));
}

TEST_F(MeshRendererTest, DisabledRendererAndUnseenLayerDrawNothing) {
  MeshRenderer* r = AddMesh("box", MeshPrimitives::Box(), {}, Color::red());
  r->SetEnabled(false);
  EXPECT_TRUE(SameColor(f.Frame().At(32, 32), Color::black()));
  // Seeing red here shows that the black before came from the disabled renderer and not from a box
  // out of view.
  r->SetEnabled(true);
  EXPECT_TRUE(SameColor(f.Frame().At(32, 32), Color::red()));
  r->gameObject().SetLayer(3);
  // Clears bit 3 only, so the camera still draws the other layers.
  cam->SetCullingMask(~(1u << 3));
  EXPECT_TRUE(SameColor(f.Frame().At(32, 32), Color::black()));
}

// Column 32 + 6 has its centre 6.5 pixels from the middle: outside the ball's 5.5, but within a
// hull 0.3 units further out, which ends near 1.3 x 5.5 = 7.2. Column 32 + 10 lies beyond both.
TEST_F(MeshRendererTest, OutlineRingsTheShapeInItsColour) {
  MeshRenderer* r = AddMesh("ball", MeshPrimitives::Sphere(1.0f), {}, Color::white());
  r->material()->SetFloat("_Outline", 0.3f);
  r->material()->SetColor("_OutlineColor", Color::blue());
  Image frame = f.Frame();
  // Sphere of radius 1 at distance 10 with a 60° view over 64 px: about 5.5 px radius.
  EXPECT_TRUE(SameColor(frame.At(32, 32), Color::white()));
  EXPECT_TRUE(SameColor(frame.At(32 + 6, 32), Color::blue()));
  EXPECT_TRUE(SameColor(frame.At(32 + 10, 32), Color::black()));
}

// The faint texel's alpha is 64 / 255, about 0.25: below a cutoff of 0.5 and above 0.1. The quad
// reaches about 22 pixels to each side, so the samples ten pixels out fall inside it, one in each
// texel.
TEST_F(MeshRendererTest, CutoffDropsPixelsBelowTheThreshold) {
  auto texture = std::make_shared<Image>(2, 1, Color::white());
  texture->Pixel(0, 0)[3] = 64;  // left half faint, right half solid
  MeshRenderer* r = AddMesh("gauge", MeshPrimitives::Quad(8, 8), {}, Color::green());
  r->material()->SetMainTexture(texture);
  r->material()->SetFloat("_Cutoff", 0.5f);
  Image frame = f.Frame();
  EXPECT_TRUE(SameColor(frame.At(32 - 10, 32), Color::black()));
  EXPECT_TRUE(SameColor(frame.At(32 + 10, 32), Color::green()));
  r->material()->SetFloat("_Cutoff", 0.1f);
  // Full green, not a quarter of it: in this queue alpha decides whether a pixel is kept and does
  // not blend it.
  EXPECT_TRUE(SameColor(f.Frame().At(32 - 10, 32), Color::green()));
}

TEST_F(MeshRendererTest, TransparentQueueBlendsOverWhatIsBehind) {
  AddMesh("back", MeshPrimitives::Quad(30, 30), {0, 0, 2}, Color::red());
  MeshRenderer* glass = AddMesh("glass", MeshPrimitives::Quad(30, 30), {0, 0, 0}, Color(0, 0, 1, 0.5f));
  // New materials start in the geometry queue, so the blend has to be asked for. Half blue over
  // red then gives 0.5 of each, with the tolerance covering byte rounding.
  glass->material()->SetRenderQueue(Material::kTransparentQueue);
  Color c = f.Frame().At(32, 32);
  EXPECT_NEAR(c.r, 0.5f, 0.02f);
  EXPECT_NEAR(c.b, 0.5f, 0.02f);
}

TEST_F(MeshRendererTest, InstanceMaterialLeavesTheSharedOneAlone) {
  auto shared = std::make_shared<Material>("plate", Color::white());
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  MeshRenderer* ra = a->AddComponent<MeshRenderer>(shared);
  MeshRenderer* rb = b->AddComponent<MeshRenderer>(shared);
  // The first call to material() gives this renderer its own copy and later calls return the same
  // one, while sharedMaterial() on the other renderer still yields the original. Tests that change
  // a material through material() rely on this.
  ra->material()->SetColor(Color::red());
  EXPECT_EQ(shared->color(), Color::white());
  EXPECT_EQ(rb->sharedMaterial(), shared);
  EXPECT_EQ(ra->material()->name(), "plate (Instance)");
  EXPECT_EQ(ra->material(), ra->material());  // made once
  ra->material()->SetRenderQueue(2800);
  EXPECT_EQ(shared->renderQueue(), Material::kGeometryQueue);
}

TEST_F(MeshRendererTest, EachSubMeshDrawsItsOwnVerticesInItsOwnMaterial) {
  // Three quads' corners in one mesh; the sub-meshes name only some of them, in any order.
  auto mesh = std::make_shared<Mesh>("parts");
  // Corners 0 to 3 form the left quad, 4 to 7 the middle and 8 to 11 the right, each listed
  // clockwise as the camera sees it so that it faces the camera.
  for (float x : {-3.0f, 0.0f, 3.0f}) {
    for (Vector3 c : {Vector3(-1, 1, 0), Vector3(1, 1, 0), Vector3(1, -1, 0), Vector3(-1, -1, 0)}) {
      mesh->vertices.push_back(c + Vector3(x, 0, 0));
    }
  }
  auto quad = [](int first) { return std::vector<int>{first, first + 1, first + 2, first, first + 2, first + 3}; };
  // Sub-mesh 1 is set before sub-mesh 0 exists, so the mesh has to accept indices out of order.
  // quad(8) gives 8, 9, 10, 8, 10, 11.
  mesh->SetTriangles(quad(8), 1);
  mesh->SetTriangles(quad(0), 0);
  mesh->RecalculateNormals();
  MeshRenderer* r = AddMesh("parts", mesh, {0, 0, 0}, Color::red());
  auto green = std::make_shared<Material>("green", Color::green());
  green->SetLit(false);
  // Materials pair with sub-meshes by position: red stays at 0 and green goes to 1.
  r->SetSharedMaterials({r->sharedMaterials()[0], green});
  // Columns of the left, middle and right quads at this distance.
  const int left = 32 - 17, middle = 32, right = 32 + 17;
  Image frame = f.Frame();
  EXPECT_TRUE(SameColor(frame.At(left, 32), Color::red()));
  EXPECT_TRUE(SameColor(frame.At(middle, 32), Color::black()));
  EXPECT_TRUE(SameColor(frame.At(right, 32), Color::green()));
  // Moving the second sub-mesh onto the middle quad's corners draws it there instead.
  mesh->SetTriangles(quad(4), 1);
  // The mesh has already been drawn once, so anything kept from that frame must be renewed, or
  // green would stay on the right.
  frame = f.Frame();
  EXPECT_TRUE(SameColor(frame.At(middle, 32), Color::green()));
  EXPECT_TRUE(SameColor(frame.At(right, 32), Color::black()));
}

TEST_F(MeshRendererTest, TrianglesNamingMissingVerticesAreSkippedAlsoWhenTheVerticesShrinkLater) {
  // Two quads, left and right, with triangles naming a negative and a missing vertex among them.
  for (float mirror : {1.0f, -1.0f}) {
    auto mesh = std::make_shared<Mesh>("quads");
    for (float x : {-3.0f, 3.0f}) {
      for (Vector3 c : {Vector3(-1, 1, 0), Vector3(1, 1, 0), Vector3(1, -1, 0), Vector3(-1, -1, 0)}) {
        mesh->vertices.push_back(c + Vector3(x, 0, 0));
      }
    }
    // Of these six triangles, the second names -1 and the fifth names 9 where only 0 to 7 exist.
    // The other four make up the two quads.
    mesh->SetTriangles({0, 1, 2, 0, -1, 1, 0, 2, 3, 4, 5, 6, 0, 9, 2, 4, 6, 7});
    MeshRenderer* r = AddMesh("quads", mesh, {0, 0, 0}, Color::red());
    // Mirrored, the quads swap sides and still face the camera.
    r->transform().SetLocalScale({mirror, 1, 1});
    const int first = mirror > 0 ? 32 - 17 : 32 + 17, second = mirror > 0 ? 32 + 17 : 32 - 17;
    Image frame = f.Frame();
    EXPECT_TRUE(SameColor(frame.At(first, 32), Color::red())) << mirror;
    EXPECT_TRUE(SameColor(frame.At(second, 32), Color::red())) << mirror;
    // Dropping the second quad's corners leaves its triangles naming vertices that are gone.
    mesh->vertices.resize(4);
    // The triangle list was not set again after the shrink, so checking indices only in
    // SetTriangles would not be enough; they have to be held against the current vertex count.
    frame = f.Frame();
    EXPECT_TRUE(SameColor(frame.At(first, 32), Color::red())) << mirror;
    EXPECT_TRUE(SameColor(frame.At(second, 32), Color::black())) << mirror;
    // The unmirrored left quad would otherwise show red in the column the mirrored round expects
    // to be black.
    f.engine.DestroyImmediate(&r->gameObject());
  }
}

TEST_F(MeshRendererTest, BoundsFollowTheTransform) {
  MeshRenderer* r = AddMesh("box", MeshPrimitives::Box({2, 4, 6}), {1, 2, 3}, Color::red());
  // Scale acts before rotation: 2 x 4 x 6 becomes 4 x 4 x 6, and the quarter turn about y then
  // swaps x and z to give 6 x 4 x 4.
  r->transform().SetLocalScale({2, 1, 1});
  Bounds b = r->bounds();
  EXPECT_NEAR(b.size().x, 4, 1e-4f);
  EXPECT_NEAR(b.size().y, 4, 1e-4f);
  EXPECT_NEAR(b.center.z, 3, 1e-4f);
  r->transform().SetEulerAngles({0, 90, 0});
  b = r->bounds();
  EXPECT_NEAR(b.size().x, 6, 1e-4f);
  EXPECT_NEAR(b.size().z, 4, 1e-4f);
}

TEST(MeshTest, PrimitivesFaceOutwardAndRecalculatedNormalsAgree) {
  const std::shared_ptr<Mesh> meshes[] = {MeshPrimitives::Box(), MeshPrimitives::Sphere(), MeshPrimitives::Capsule(),
                                          MeshPrimitives::Cylinder()};
  for (const auto& mesh : meshes) {
    const auto tris = mesh->triangles();
    ASSERT_FALSE(tris.empty()) << mesh->name();
    for (std::size_t t = 0; t < tris.size(); t += 3) {
      Vector3 a = mesh->vertices[tris[t]], b = mesh->vertices[tris[t + 1]], c = mesh->vertices[tris[t + 2]];
      // These shapes are convex and centred on the origin, so a face points outward exactly when
      // its cross product agrees with the direction to its own centre.
      Vector3 face = Vector3::Cross(b - a, c - a);
      EXPECT_GT(Vector3::Dot(face, (a + b + c) / 3.0f), 0.0f) << mesh->name() << " triangle " << t / 3;
    }
    // Copied first, because RecalculateNormals overwrites the array. For unit normals, a dot
    // product above 0.5 means less than 60° apart.
    auto given = mesh->normals;
    mesh->RecalculateNormals();
    for (std::size_t i = 0; i < given.size(); ++i) {
      if (mesh->normals[i] == Vector3::zero()) continue;  // a pole point no triangle uses
      EXPECT_GT(Vector3::Dot(given[i], mesh->normals[i]), 0.5f) << mesh->name() << " vertex " << i;
    }
  }
  auto plane = MeshPrimitives::Plane();
  EXPECT_NEAR(plane->bounds().size().x, 10, 1e-4f);
  // The height includes the round caps; adding them on top would give 2 + 2 x 0.5 = 3.
  auto capsule = MeshPrimitives::Capsule(0.5f, 2.0f);
  EXPECT_NEAR(capsule->bounds().size().y, 2, 1e-4f);
}

TEST(MeshTest, ProceduralMeshSkipsBadIndicesAndPartialTriangles) {
  Mesh mesh;
  mesh.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  // Seven indices: the odd one at the end is dropped, while the triangle naming vertex 7 stays in
  // the list, hence six, and is passed over when normals are computed.
  mesh.SetTriangles({0, 1, 2, 0, 7, 1, 2});
  EXPECT_EQ(mesh.GetTriangles().size(), 6u);
  mesh.RecalculateNormals();
  EXPECT_NEAR(mesh.normals[0].z, -1, 1e-5f);  // clockwise seen from -z faces -z
  EXPECT_EQ(mesh.bounds().max(), Vector3(1, 1, 0));
  EXPECT_TRUE(mesh.GetTriangles(5).empty());
}

}  // namespace
}  // namespace engine
