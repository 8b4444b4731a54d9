#pragma once
#include <array>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

// The measures of the court scene, authored once and shared by every court template: the
// court itself, the net, the desk top it stands on, the chair, and each team's spots.
// Units are the match's world units; the court is 9 wide and 18 long (two halves of 9), the
// desk top a school desk's 2 : 3 around it. The court surface is at y = 0.
struct CourtLayout {
  float courtWidth = 9.0f;
  float halfCourtDepth = 9.0f;
  // Team-local distance of the attack line from the end line.
  float attackLineZ = 6.0f;
  float netTopHeight = 2.2f;
  float netBandHeight = 0.18f;
  float netDepth = 1.1f;  // from the top band down to the lower edge of the mesh
  float antennaHalfDistance = 4.5f;
  float antennaHeight = 1.0f;
  float lineWidth = 0.12f;
  // The desk's box: `deskWidth` across the court (world x), `deskDepth` along it (world z).
  // The box stands turned by a quarter turn, so its own x runs along the world z.
  float deskWidth = 18.0f;
  float deskDepth = 27.0f;
  float deskThickness = 0.8f;
  float deskLegHeight = 22.0f;
  // The darker rim round the desk top and the grain across it.
  float deskRim = 0.35f;
  int deskGrainLines = 14;
  // The classroom floor, seen around the desk.
  float floorDepthBelow = 23.0f;
  float floorSize = 160.0f;
  // Team-local: the server's spot behind the right end of the end line.
  engine::Vector3 serveSpot{3.0f, 0.0f, -1.4f};
  engine::Vector3 enterSpot{-6.0f, 0.0f, -2.0f};
  engine::Vector3 exitSpot{6.0f, 0.0f, -2.0f};
  // Where the court's centre lies in the world: behind the interface camera, which draws every
  // layer, so that only the match camera sees the court.
  engine::Vector3 worldOrigin{0.0f, 0.0f, -300.0f};
  // The 3D camera's vertical field of view. Wide enough that, in the close pose the camera
  // work holds at the serve and in the rally (40 degrees of pitch, 18 above the court, pulled
  // back towards team 0), both halves show end line to end line above the pad's band.
  float cameraFieldOfView = 60.0f;

  // Tape, net and antenna colours (the materials of the court come from the court catalogue).
  engine::Color tapeColor = engine::Color::FromBytes(250, 250, 244);
  engine::Color netColor = engine::Color::FromBytes(40, 40, 48);
  engine::Color netBandColor = engine::Color::FromBytes(245, 245, 245);
  engine::Color antennaColor = engine::Color::FromBytes(230, 40, 40);
  engine::Color antennaStripeColor = engine::Color::FromBytes(250, 250, 250);
  engine::Color postColor = engine::Color::FromBytes(120, 120, 130);
  engine::Color chairColor = engine::Color::FromBytes(150, 110, 70);
  engine::Color metalColor = engine::Color::FromBytes(90, 95, 105);

  static const CourtLayout& Default();
};
