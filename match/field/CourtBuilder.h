#pragma once

class FieldManager;
struct CourtLayout;
namespace engine {
class GameObject;
}

// Builds the court scene of a match screen under `parent`: markers, team spots, the court
// surface with its tape lines, the net with its top band and antennas, the desk with its box,
// the chair, the floor, the invisible walls and the camera rig, and hands them to `field`.
// Every object is on a game layer, which the match camera alone draws.
class CourtBuilder {
 public:
  static void Build(engine::GameObject& parent, FieldManager& field, const CourtLayout& layout);
};
