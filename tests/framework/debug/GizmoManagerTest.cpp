/*
 * Checks that the gizmo component turns its type and data into one colour call followed by one
 * shape call. A recording canvas writes each call down as text, so a whole drawing can be compared
 * with a list of strings, and a table pairs the types with the text they must give. One component
 * serves all the rows; its type and the canvas change between them.
 */
#include "framework/debug/GizmoManager.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

// Writes down every drawing call as text.
class RecordingCanvas : public GizmoCanvas {
 public:
  std::vector<std::string> calls;
  void SetColor(engine::Color c) override { Note("color", c.r, c.g, c.b); }
  void DrawRay(engine::Vector3 a, engine::Vector3 d) override { Note("ray", a, d); }
  void DrawLine(engine::Vector3 a, engine::Vector3 b) override { Note("line", a, b); }
  void DrawCube(engine::Vector3 c, engine::Vector3 s) override { Note("cube", c, s); }
  void DrawWireCube(engine::Vector3 c, engine::Vector3 s) override { Note("wire cube", c, s); }
  void DrawSphere(engine::Vector3 c, float r) override { Note("sphere", c, r); }
  void DrawWireSphere(engine::Vector3 c, float r) override { Note("wire sphere", c, r); }

 private:
  // Streams print whole floats without a decimal point, which is why the table can say "(2,2,3)"
  // and "2".
  static void Put(std::ostringstream& o, engine::Vector3 v) { o << " (" << v.x << "," << v.y << "," << v.z << ")"; }
  static void Put(std::ostringstream& o, float f) { o << " " << f; }
  template <class... Args>
  void Note(const char* what, Args... args) {
    std::ostringstream o;
    o << what;
    (Put(o, args), ...);
    calls.push_back(o.str());
  }
};

}  // namespace

TEST(GizmoManagerTest, EachTypeDrawsItsShapeAtTheObjectInTheDataColour) {
  engine::Engine engine;
  auto* gizmo = engine::GameObject::Create("Marker")->AddComponent<GizmoManager>();
  gizmo->transform().SetPosition({1, 2, 3});
  // The offset {1,0,0} moves the start from (1,2,3) to (2,2,3). The line's end is the object's
  // position plus the second vector, (1+2, 2+4, 3+6), without the offset.
  gizmo->gsData({{1, 0, 0}, {2, 4, 6}, engine::Color::red(), "marker"});
  // The last row casts 9 to the type and expects the same text as WIRE_CUBE.
  const struct {
    GizmoManager::GizmoType type;
    const char* shape;
  } cases[] = {
      {GizmoManager::GizmoType::RAY, "ray (2,2,3) (2,4,6)"},
      {GizmoManager::GizmoType::LINE, "line (2,2,3) (3,6,9)"},
      {GizmoManager::GizmoType::CUBE, "cube (2,2,3) (2,4,6)"},
      {GizmoManager::GizmoType::WIRE_CUBE, "wire cube (2,2,3) (2,4,6)"},
      {GizmoManager::GizmoType::SPHERE, "sphere (2,2,3) 2"},
      {GizmoManager::GizmoType::WIRE_SPHERE, "wire sphere (2,2,3) 2"},
      {static_cast<GizmoManager::GizmoType>(9), "wire cube (2,2,3) (2,4,6)"},
  };
  for (const auto& c : cases) {
    // A fresh canvas for each row, or the calls of earlier types would pile up in the list.
    RecordingCanvas canvas;
    gizmo->gsType(c.type);
    gizmo->DrawGizmos(canvas);
    EXPECT_EQ(canvas.calls, (std::vector<std::string>{"color 1 0 0", c.shape})) << static_cast<int>(c.type);
  }
}
