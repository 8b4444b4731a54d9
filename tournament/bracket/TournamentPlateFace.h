#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A name plate that turns about its x axis has two faces: the front name shows while the
// plate faces the viewer, the reverse name (laid out upside down on the back) while it faces
// away. Sprites draw from both sides, so the plate picks the side to show each frame.
class TournamentPlateFace : public engine::Component {
 public:
  engine::Ref<engine::GameObject> front;
  engine::Ref<engine::GameObject> reverse;

  // Whether the plate's front faces the viewer, who looks along +z.
  bool FrontFacing() const;

  void LateUpdate() override;
};
