#pragma once
#include "engine/math/Vector3.h"

// The pure rules of a player's movement: the speed tiers, the horizontal speed cap, the serve
// strip, the detour round a player in the way and the pulls of the formation place. The player
// feeds them what it reads of the court, the ball and the physics body.
class CharaMoveRules {
 public:
  static constexpr float WALK_SPEED = 0.6f;
  static constexpr float AVOID_ROT = 25.0f;
  static constexpr float AVOID_ROT_NEAR = 90.0f;

  // A stick deflection or a run's speed, raised to at least half the walk speed, and to the
  // walk speed from just above that.
  static float SpeedTier(float moveSpeed);
  // Above `maxSpeed`, x and z become those of the normalised velocity times `maxSpeed`; y stays.
  static engine::Vector3 CapSpeed(engine::Vector3 velocity, float maxSpeed);

  // Where the server stands while it holds the ball: world x against the court's sides, depth
  // in its team frame against its serve place and the end line (depth 0).
  struct ServeZone {
    int teamNo = 0;
    float worldX = 0.0f;
    float rightX = 0.0f;  // the court's back-right corner
    float leftX = 0.0f;   // the court's front-left corner
    float depth = 0.0f;
    float serveDepth = 0.0f;
  };
  // The part of a world-space movement that keeps the server inside its strip.
  static engine::Vector3 ServeMoveLimit(engine::Vector3 vec, const ServeZone& zone);

  // What the detour knows of the player in the way.
  struct FrontInfo {
    float distance = 0.0f;
    bool isMoving = false;  // its last movement is at least 0.1 long
    bool onRight = false;   // the side test: it moves (or stands) to this player's right
  };
  // The turn of the detour in degrees: away from the other's side, a right angle when it is close.
  static float DetourAngle(const FrontInfo& front, float bodySize);
  // The detour point: the way `toGoal` turned by `angle`, at least four body widths long.
  static engine::Vector3 DetourPoint(engine::Vector3 position, engine::Vector3 toGoal, float angle, float bodySize);

  // Pulling a place to mid-court: its depth fraction halves its distance to 0.5.
  static float PullToMidCourt(float depthPer) { return depthPer + (0.5f - depthPer) * 0.5f; }

  // Why the formation place moves during a rally.
  enum class FormationPull { NONE, MID_COURT, NET };
  struct FormationInput {
    bool inPlay = false;
    bool landingSide = false;  // the ball will land on this team's side
    bool serveBall = false;
    bool ballFree = false;
    int lastTouchTeamNo = -1;  // -1: nobody yet
    int teamNo = 0;
    bool frontZone = false;
    bool lastTouch = false;           // the team's next touch is its last
    bool frontAttackComing = false;   // a front-zone hitter touched last and the ball drops in the front zone
    bool controlCharaSpike = false;   // the team's player in charge is in SPIKE
    float ballControlTime = 0.0f;
  };
  static constexpr float BALL_CONTROL_TIME_PULL = 0.75f;
  static FormationPull ChooseFormationPull(const FormationInput& in);
  // Whether the pull reads frontAttackComing and controlCharaSpike: only on the landing side's
  // own free ball before its last touch. The dearest inputs to find out, left unset otherwise.
  static bool WeighsAttackComing(const FormationInput& in);

 private:
  static FormationPull LandingSidePull(const FormationInput& in);
};
