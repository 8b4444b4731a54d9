#pragma once
#include "match/character/CharaEnums.h"

// The touch rules of a player's contact with the ball, with no engine in them: whether the
// contact counts, which fault it is, the side's new touch count and the hit it becomes. The
// player applies the answer in the rules' order (CharacterScript::ContactBall).
class ContactRules {
 public:
  static constexpr int BALL_TOUCH_LIMIT = 3;

  enum class Fault {
    NONE,
    // The player touched the ball last: the contact is ignored (one touch, many contacts).
    IGNORED,
    // The ball crossed the net outside the antennas.
    OUT_OF_BOUNDS,
    // The serving side touched its own serve.
    SERVE_MISS,
    FOUR_HITS,
  };
  enum class Hit {
    NONE,
    MISS_TOUCH,
    TOSS,
    // A spike contact too low to hit: a pass at full power.
    TOSS_FULL_POWER,
    SPIKE,
    ATTACK,
    BLOCK,
    // The libero on the side's last touch: a soft-attack command, no hit of this contact.
    LIBERO_ATTACK_ACTION,
    // The libero passes by itself (a CPU libero chooses a receiver first).
    LIBERO_TOSS,
  };

  struct Input {
    int teamNo = 0;
    // The last hitter's team, -1 when nobody has hit the ball.
    int lastHitTeamNo = -1;
    bool isLastHitter = false;
    bool passingOutAntenna = false;
    bool serveBall = false;
    int ballTouchCnt = 0;
    CharaActionState state = CharaActionState::STANDARD;
    bool isLibero = false;
    // The player's knock-back test (asked only from a pass stance).
    bool knockBack = false;
    // The ball is at least half a radius above the net top.
    bool ballAboveSpikeBorder = false;
  };
  struct Result {
    Fault fault = Fault::NONE;
    int ballTouchCnt = 0;
    Hit hit = Hit::NONE;
  };

  static Result Decide(const Input& in);
  // The touches the side has left after the count, as the display shows them.
  static int RemainingPasses(int ballTouchCnt);

 private:
  static Hit ChooseHit(const Input& in, bool lastTouched);
};
