/*
 * Rotates the local forward axis by the plate's rotation and tests its z; edge-on (z = 0) counts
 * as front, and SetActive runs only on a change.
 */
#include "tournament/bracket/TournamentPlateFace.h"

#include "engine/core/GameObject.h"

bool TournamentPlateFace::FrontFacing() const { return (transform().localRotation() * engine::Vector3::forward()).z >= 0.0f; }

void TournamentPlateFace::LateUpdate() {
  const bool frontFacing = FrontFacing();
  if (front && front->activeSelf() != frontFacing) front->SetActive(frontFacing);
  if (reverse && reverse->activeSelf() == frontFacing) reverse->SetActive(!frontFacing);
}
