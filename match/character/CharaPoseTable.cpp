/*
 * Holds each pose as a constant list of limb rotations and positions, and hands out views of those
 * lists. A pose names only the limbs it sets, so what it leaves out has to come from the pose
 * before it or from RESET. The views point at static data and stay valid for the whole run.
 */
#include "match/character/CharaPoseTable.h"

#include <array>

namespace {

using Part = CharaBodyPartsList;
using Kind = CharaPoseTable::LimbPose::Kind;
using L = CharaPoseTable::LimbPose;

constexpr L Rot(Part p, float x, float y = 0.0f, float z = 0.0f) { return {p, Kind::ROTATION, {x, y, z}}; }
// Carries an x angle alone; the zeros for y and z are filler under this kind, unlike in Rot, where
// they are real angles.
constexpr L RotX(Part p, float x) { return {p, Kind::ROTATION_X, {x, 0.0f, 0.0f}}; }
constexpr L Pos(Part p, float x, float y, float z) { return {p, Kind::POSITION, {x, y, z}}; }

// Must match the hip position in kReset, or the rest place and the reset pose would disagree.
constexpr engine::Vector3 kHipRest{0.0f, 0.549f, 0.0f};
// The head is placed only by the overhand pass and never put back: that place is its rest.
constexpr engine::Vector3 kHeadRest{0.0f, 0.15f, 0.005f};

// Lists both rotation and position for hip and body, because the underhand pass moves them as well
// as turning them. The arms rest at 270, not 0.
constexpr std::array kReset{
    Rot(Part::HEAD, 0),       Pos(Part::HIP, 0, 0.549f, 0), Rot(Part::HIP, 0),        Rot(Part::BODY, 0),
    Pos(Part::BODY, 0, 0, 0), Rot(Part::LEG_L, 0),          Rot(Part::LEG_R, 0),      Rot(Part::SHOULDER_R, 0),
    Rot(Part::SHOULDER_L, 0), Rot(Part::ARM_R, 270),        Rot(Part::ARM_L, 270)};
constexpr std::array kServeStandby{RotX(Part::SHOULDER_L, 270), RotX(Part::SHOULDER_R, 270), RotX(Part::ARM_L, 0),
                                   RotX(Part::ARM_R, 0)};
// The wind-up for kSpikeShot: between the two the right shoulder swings from -230 to -50 and the
// body from -40 to 30. Changing one table alters the whole swing.
constexpr std::array kSpikeCharge{Rot(Part::HIP, 10),          Rot(Part::HEAD, -15),  Rot(Part::BODY, -40),
                                  Rot(Part::SHOULDER_L, -115), Rot(Part::SHOULDER_R, -230), Rot(Part::ARM_L, 0),
                                  Rot(Part::ARM_R, 0)};
constexpr std::array kSpikeShot{Rot(Part::HIP, -15),        Rot(Part::HEAD, 10),         Rot(Part::BODY, 30),
                                Rot(Part::SHOULDER_L, 15),  Rot(Part::SHOULDER_R, -50), Rot(Part::ARM_L, 0),
                                Rot(Part::ARM_R, 0)};
constexpr std::array kBlock{Rot(Part::BODY, 0), Rot(Part::SHOULDER_L, -170), Rot(Part::ARM_L, 0),
                            Rot(Part::SHOULDER_R, -170), Rot(Part::ARM_R, 0)};
// The arms mirror each other: both shoulders share x = 205 while their z angles, and those of the
// arms, have opposite signs.
constexpr std::array kTossStandby{Rot(Part::BODY, -15),          Rot(Part::HEAD, -17),
                                  Pos(Part::HEAD, 0, 0.15f, 0.005f), Rot(Part::SHOULDER_L, 205, 0, -33),
                                  Rot(Part::ARM_L, 0, 0, 40),    Rot(Part::SHOULDER_R, 205, 0, 33),
                                  Rot(Part::ARM_R, 0, 0, -40)};
// The hip drops from 0.549 to 0.5 and moves back, while the legs turn by -20.
constexpr std::array kUnderToss{Rot(Part::HEAD, -40),          Pos(Part::HIP, 0, 0.5f, -0.117f),
                                Rot(Part::BODY, 45),           Pos(Part::BODY, 0, -0.013f, -0.009f),
                                Rot(Part::LEG_L, -20),         Rot(Part::LEG_R, -20),
                                Rot(Part::SHOULDER_R, 270),    Rot(Part::SHOULDER_L, 270),
                                Rot(Part::ARM_L, 0),           Rot(Part::ARM_R, 0)};
// Gives no positions, so the lowered hip and shifted body of kUnderToss are not undone here;
// kReset is the table that puts them back.
constexpr std::array kUnderTossAfter{Rot(Part::HEAD, -15),       Rot(Part::BODY, 15),       Rot(Part::LEG_L, 0),
                                     Rot(Part::LEG_R, 0),        Rot(Part::SHOULDER_R, 260), Rot(Part::SHOULDER_L, 260),
                                     Rot(Part::ARM_L, 0),        Rot(Part::ARM_R, 0)};
// The right arm reaches out and the left trails; kDivingLeft swaps the two shoulder angles, so
// keep them in step.
constexpr std::array kDivingRight{Rot(Part::SHOULDER_R, 220), Rot(Part::SHOULDER_L, 30), Rot(Part::ARM_L, 0),
                                  Rot(Part::ARM_R, 0)};
constexpr std::array kDivingLeft{Rot(Part::SHOULDER_R, 30), Rot(Part::SHOULDER_L, 220), Rot(Part::ARM_L, 0),
                                 Rot(Part::ARM_R, 0)};

}  // namespace

std::span<const CharaPoseTable::LimbPose> CharaPoseTable::Get(Pose pose) {
  switch (pose) {
    case Pose::RESET: return kReset;
    case Pose::SERVE_STANDBY: return kServeStandby;
    case Pose::SPIKE_CHARGE: return kSpikeCharge;
    case Pose::SPIKE_SHOT: return kSpikeShot;
    case Pose::BLOCK:
    // The follow-through of an overhand pass shares the block's table, so an edit to kBlock
    // changes both poses.
    case Pose::TOSS_AFTER: return kBlock;
    case Pose::TOSS_STANDBY: return kTossStandby;
    case Pose::UNDER_TOSS: return kUnderToss;
    case Pose::UNDER_TOSS_AFTER: return kUnderTossAfter;
  }
  // Reached only by a value outside the listed poses, which then gets the reset pose.
  return kReset;
}

std::span<const CharaPoseTable::LimbPose> CharaPoseTable::DivingToss(bool isRightDiving) {
  if (isRightDiving) return kDivingRight;
  return kDivingLeft;
}

// Parts other than hip and head rest at the origin, which for the body agrees with its position in
// kReset.
engine::Vector3 CharaPoseTable::RestPosition(CharaBodyPartsList part) {
  if (part == Part::HIP) return kHipRest;
  if (part == Part::HEAD) return kHeadRest;
  return {};
}
