/*
 * Stands in for the managers around the referee, recording what they are told and answering from
 * plain public fields. MatchDoubles owns one clock and the five doubles that refer to it, and
 * Install hangs them into a match context. A step of the controller raises the frame number, and
 * what the other doubles record afterwards carries that number. The team double also simulates
 * walking, which is what makes the referee wait; the banners derive their age from the same clock.
 * Tests set fields to steer the match and search the recorded calls to judge it.
 */
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Time.h"
#include "match/context/MatchBall.h"
#include "match/context/MatchBanners.h"
#include "match/context/MatchChara.h"
#include "match/context/MatchContext.h"
#include "match/context/MatchController.h"
#include "match/context/MatchDisplay.h"
#include "match/context/MatchTeamControl.h"
#include "support/MatchDoubleDefaults.h"

namespace match_testing {

// Doubles of the match managers that later issues build, sharing one clock of match frames:
// the controller double counts a frame each time the match screen steps (it is stepped first).
// What they do is only what a test needs to drive the referee; its decisions read nothing of
// them but the ball's last hitter and controller.

struct MatchClock {
  // Among these doubles only FakeController::UpdateMethod raises it, so without a controller step
  // time stands still for walks' records and banners alike.
  int frame = 0;
  // "<manager> Init" and, while `traceUpdates`, "<manager> Update", in the order they came.
  std::vector<std::string> trace;
  bool traceUpdates = false;
  // Init lines are kept regardless of the flag. Update lines are dropped unless asked for, as they
  // would add one line per traced manager in every frame.
  void Trace(const char* manager, const char* what, bool update = false) {
    if (!update || traceUpdates) trace.push_back(std::string(manager) + " " + what);
  }
  // Match time, not wall time: with a fixed step of 0.02 s, 100 frames give about 2 seconds
  // however fast the test runs.
  double Seconds() const { return frame * static_cast<double>(engine::Time::FixedDeltaTime()); }
};

// One line of what the managers were told, with the match frame it came in.
struct MatchCall {
  int frame;
  std::string what;
};

// A player reduced to the two flags the referee waits on. FakeTeamControl changes them as a walk
// starts and ends, and a test may set them directly.
class FakeChara : public MatchChara {
 public:
  FakeChara(int teamNo, std::string name) : teamNo_(teamNo), name_(std::move(name)) {}
  int GetTeamNo() const override { return teamNo_; }
  std::string GetCharaName() const override { return name_; }
  bool IsServeWait() const override { return serveWait; }
  bool IsMovePos() const override { return movePos; }

  bool serveWait = false;
  bool movePos = false;

 private:
  int teamNo_;
  std::string name_;
};

class FakeController : public UntouchedController {
 public:
  explicit FakeController(MatchClock& clock) : clock_(clock) {}
  void Init() override { clock_.Trace("controller", "Init"); }
  void UpdateMethod() override {
    // Counted before tracing, so the first step is frame 1 and its own trace line already belongs
    // to the new frame.
    ++clock_.frame;
    clock_.Trace("controller", "Update", true);
  }

 private:
  MatchClock& clock_;
};

// Two teams of six; the slot-0 player serves and needs `serveWalkFrames` to reach its place,
// and a player back from the bench walks `benchWalkFrames`.
class FakeTeamControl : public RelaylessTeamControl {
 public:
  // Names run from T0P0 to T1P5. The vectors are filled here and not resized by this class
  // afterwards, which keeps the pointers held by walking_ and returned by SettingServe valid; a
  // test that adds players would break them.
  explicit FakeTeamControl(MatchClock& clock) : clock_(clock) {
    for (int t = 0; t < 2; ++t)
      for (int s = 0; s < 6; ++s) players[t].emplace_back(t, "T" + std::to_string(t) + "P" + std::to_string(s));
  }

  void Init() override { clock_.Trace("team", "Init"); }
  void UpdateMethod() override {
    clock_.Trace("team", "Update", true);
    // Counts down before comparing: a walk of 25 frames ends in the 25th update, and a walk of 0
    // ends in the first. Only a walk towards the serve leaves serveWait true.
    if (walking_ && --walkLeft_ <= 0) {
      walking_->movePos = false;
      walking_->serveWait = toServe_;
      walking_ = nullptr;
    }
  }
  void SettingGameStart() override { Record("SettingGameStart"); }
  void ShowCursor(bool show) override { Record(show ? "ShowCursor" : "HideCursor"); }
  // The server is still walking when it is returned; the caller has to wait for serveWait, which
  // UpdateMethod sets on arrival. teamNo indexes the players directly and has to be 0 or 1.
  MatchChara* SettingServe(int teamNo) override {
    Record("SettingServe " + std::to_string(teamNo));
    FakeChara* server = &players[teamNo][0];
    Walk(server, serveWalkFrames, true);
    return server;
  }
  void SetCharaLayer(bool invisible) override { Record(invisible ? "LayerInvisible" : "LayerCharacter"); }
  void CharacterStop() override { Record("CharacterStop"); }
  // Slot 5 counts as the libero from ChangeLibero until the next TeamRotation of the same team;
  // other slots do not.
  bool IsLibero(int teamNo, int slot) const override { return slot == 5 && liberoIn[teamNo]; }
  void ChangeLibero(int teamNo, int) override {
    liberoIn[teamNo] = true;
    Record("ChangeLibero " + std::to_string(teamNo));
  }
  void TeamRotation(int teamNo) override {
    liberoIn[teamNo] = false;
    Record("TeamRotation " + std::to_string(teamNo));
  }
  void ResetRotation(int teamNo) override { Record("ResetRotation " + std::to_string(teamNo)); }
  void ReturnCharaBench(int setNo) override { Record("ReturnCharaBench " + std::to_string(setNo)); }
  void ReturnCharaFromBench() override {
    Record("ReturnCharaFromBench");
    // The last server is the one the referee waits for.
    Walk(&players[lastServeTeam()][0], benchWalkFrames, false);
  }
  void SetCourtCharaStandard() override { Record("SetCourtCharaStandard"); }
  engine::Vector3 GetControlCharaPos(int) const override { return {}; }
  bool CheckLastTouch(int) const override { return false; }
  bool CheckLastTouched() const override { return false; }
  bool CheckHaveBall(const MatchChara&) const override { return false; }
  int BallControllTeam() const override { return 0; }
  // Team 0 is played by a person and team 1 is not.
  bool IsPlayer(int teamNo) const override { return teamNo == 0; }
  MatchHitter* GetControlChara(int) const override { return nullptr; }
  void HaveBallCharaBallRelease() override { Record("HaveBallCharaBallRelease"); }
  void ResetHaveBallChara() override { Record("ResetHaveBallChara"); }

  // Compares the whole text, number included: "SettingServe 1" is found, while "SettingServe"
  // alone counts nothing.
  int Count(std::string_view what) const {
    int n = 0;
    for (const auto& c : calls) n += c.what == what ? 1 : 0;
    return n;
  }
  // fromFrame itself is included in the search. The result points into calls, so it is good only
  // until the next call is recorded; null means no match.
  const MatchCall* First(std::string_view what, int fromFrame = 0) const {
    for (const auto& c : calls)
      if (c.what == what && c.frame >= fromFrame) return &c;
    return nullptr;
  }

  std::array<std::vector<FakeChara>, 2> players;
  std::array<bool, 2> liberoIn{};
  std::vector<MatchCall> calls;
  // Both lengths are copied when a walk starts, so a change affects the next walk and not the one
  // under way.
  int serveWalkFrames = 25;
  int benchWalkFrames = 60;

 private:
  // Reads the team back from the call log: the newest "SettingServe 1" gives 1 through its last
  // character, which works because team numbers have one digit. Before any serve the answer is 0.
  int lastServeTeam() const {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
      if (it->what.rfind("SettingServe ", 0) == 0) return it->what.back() - '0';
    return 0;
  }
  // Follows one player at a time; a further call takes over the countdown. Clearing serveWait
  // matters for a repeated serve, where the flag of the previous one would end the wait at once.
  void Walk(FakeChara* chara, int frames, bool toServe) {
    chara->movePos = true;
    chara->serveWait = false;
    walking_ = chara;
    walkLeft_ = frames;
    toServe_ = toServe;
  }
  void Record(std::string what) { calls.push_back({clock_.frame, std::move(what)}); }

  MatchClock& clock_;
  FakeChara* walking_ = nullptr;
  int walkLeft_ = 0;
  bool toServe_ = false;
};

// A ball that does not move by itself: position, velocity and landing point stay as the test or a
// setter left them. Hits are counted in shots without changing the flight, and the last hitter and
// controller are set from outside.
class FakeBall : public MatchBall {
 public:
  explicit FakeBall(MatchClock& clock) : clock_(clock) {}
  void Init() override { clock_.Trace("ball", "Init"); }
  void UpdateMethod() override { clock_.Trace("ball", "Update", true); }
  void SetBallLook(int ballNo_, const std::vector<engine::Color>&) override {
    ballNo = ballNo_;
    // Traced under "field" although the call arrives at the ball, so a test on the order of events
    // has to look for "field SetBallLook".
    clock_.Trace("field", "SetBallLook");
  }
  void ResetLastBallData() override { lastHit = lastControl = nullptr; }
  void ResetGravity() override {}
  void Release() override { ++releases; }
  void PlaceAt(engine::Vector3 position_) override { position = position_; }
  float GetBallSize() const override { return 0.3f; }
  engine::Vector3 GetPosition() const override { return position; }
  engine::Vector3 GetVelocity() const override { return velocity; }
  engine::Vector3 DropPrediPosGround() const override { return drop; }
  const MatchChara* LastHitChara() const override { return lastHit; }
  const MatchChara* LastControlChara() const override { return lastControl; }

  // What the players read: a ball with no body of its own that lands at `drop`.
  BallScript* GetBall() const override { return body; }
  void SetBallState(BallState state_) override { state = state_; }
  bool CheckBallState(BallState state_) const override { return state == state_; }
  void Catch(const MatchHitter&) override {}
  // Shares its counter with the Release that takes no player, so releases does not tell which of
  // the two was called.
  void Release(const MatchHitter*) override { ++releases; }
  // With no last hitter the answer is false for either team, as after ResetLastBallData.
  bool CheckLastHitTeam(int team) const override { return lastHit && lastHit->GetTeamNo() == team; }
  void MoveServePos(int) override {}
  float GetBallControlTime() const override { return 0.0f; }
  void ResetBallControlTime() override {}
  engine::Vector3 GetBallPos(bool, bool, bool) const override { return position; }
  bool CheckBallUpperNet() const override { return false; }
  float GetBallDistance(engine::Vector3 pos) const override { return engine::Vector3::Distance(position, pos); }
  engine::Vector3 GetBallDropPrediPos() const override { return drop; }
  engine::Vector3 GetBallDropPrediPosGround() const override { return drop; }
  engine::Vector3 GetBallDropPrediPosAir() const override { return drop; }
  // The ground, air and general predictions are one value here, so this setter and the next both
  // change what all three getters return.
  void SetDropPrediPos(engine::Vector3 pos) override { drop = pos; }
  void SetDropPrediPosGround(engine::Vector3 pos) override { drop = pos; }
  float GetBallDropPrediPosDistance(engine::Vector3 pos, bool isPlane) const override { return DropDistance(pos, isPlane); }
  float GetBallDropPrediPosGroundDistance(engine::Vector3 pos, bool isPlane) const override {
    return DropDistance(pos, isPlane);
  }
  void UpdateDropPrediPos() override {}
  void ShowDropPrediPos(bool) override {}
  void ServeToss(const MatchHitter&, engine::Vector3, float, bool) override { ++shots; }
  void StandServe(const MatchHitter&, engine::Vector3) override { ++shots; }
  void JumpServe(const MatchHitter&, float, engine::Vector3) override { ++shots; }
  engine::Vector3 CalcServeTagetPos(const MatchHitter&, engine::Vector3) const override { return drop; }
  void Toss(const MatchHitter&, float, engine::Vector3, bool) override { ++shots; }
  engine::Vector3 GetTossTargetPos(const MatchHitter&, engine::Vector3) const override { return drop; }
  void Spike(const MatchHitter&, float, engine::Vector3) override { ++shots; }
  engine::Vector3 CalcSpikeTargetPos(const MatchHitter&, float, engine::Vector3) const override { return drop; }
  void Attack(const MatchHitter&, float, engine::Vector3) override { ++shots; }
  void Block(const MatchHitter&, float, engine::Vector3, bool, bool) override { ++shots; }
  void MissTouch(const MatchHitter&) override { ++shots; }

  const MatchChara* lastHit = nullptr;
  const MatchChara* lastControl = nullptr;
  engine::Vector3 position, velocity, drop;
  BallScript* body = nullptr;
  BallState state = BallState::NONE;
  int ballNo = -1;
  int releases = 0;
  int shots = 0;

 private:
  float DropDistance(engine::Vector3 pos, bool isPlane) const;
  MatchClock& clock_;
};

// isPlane leaves the height out. For a difference of (3, 12, 4) the full distance is 13, and the
// distance on the plane is 5.
inline float FakeBall::DropDistance(engine::Vector3 pos, bool isPlane) const {
  engine::Vector3 d = drop - pos;
  if (isPlane) d.y = 0.0f;
  return d.Magnitude();
}

class FakeDisplay : public MatchDisplay {
 public:
  explicit FakeDisplay(MatchClock& clock) : clock_(clock) {}
  void Init() override { clock_.Trace("display", "Init"); }
  void UpdateMethod() override { clock_.Trace("display", "Update", true); }
  void SetSetNo(int setNo_) override {
    setNo = setNo_;
    // Traced as "referee" to place the referee's own start among the managers' Init lines; the set
    // number itself goes into calls.
    clock_.Trace("referee", "SetSetNo");
    calls.push_back({clock_.frame, "SetSetNo " + std::to_string(setNo_)});
  }
  void UpdateScoreDisplay(int teamNo, int score_) override {
    score[teamNo] = score_;
    calls.push_back({clock_.frame, "Score " + std::to_string(teamNo) + " " + std::to_string(score_)});
  }
  // Nothing is played: the caller only gets productionTime, which a test can change to alter the
  // wait after a point.
  float PlayAddScoreProduction(int, std::array<int, 2>) override {
    calls.push_back({clock_.frame, "Production"});
    return productionTime;
  }
  void Fade(float, float) override { calls.push_back({clock_.frame, "Fade"}); }
  void FinishTimeLimit(int teamNo) override {
    calls.push_back({clock_.frame, "FinishTimeLimit " + std::to_string(teamNo)});
  }

  int setNo = -1;
  std::array<int, 2> score{};
  float productionTime = 1.65f;
  std::vector<MatchCall> calls;

 private:
  MatchClock& clock_;
};

// Banners that live 2.75 s and count as on display for their first second.
class FakeBanners : public MatchBanners {
 public:
  // One entry for each Show, kept after the banner's life has ended so that tests can still count
  // it. setNo is -1 when the caller gives none.
  struct Shown {
    int frame;
    std::string name;
    int faceTeamNo;
    int setNo;
  };
  static constexpr double LIFE = 2.75;
  static constexpr double VIEW_DISPLAY = 1.0;

  explicit FakeBanners(MatchClock& clock) : clock_(clock) {}
  void Show(std::string_view name, int faceTeamNo, int setNo = -1) override {
    shown.push_back({clock_.frame, std::string(name), faceTeamNo, setNo});
  }
  // Works from age alone: with a step of 0.02 s, a banner shown 100 frames ago is about 2 s old
  // and still showing, but an OutEffect of that age is past its view time.
  bool IsShowing(std::string_view name) const override { return Age(name) < LIFE; }
  // holdOutView keeps the answer true for as long as a test wants, whatever the banner's age.
  bool IsOutViewDisplay() const override { return holdOutView || Age("OutEffect") < VIEW_DISPLAY; }

  int Count(std::string_view name) const {
    int n = 0;
    for (const auto& s : shown) n += s.name == name ? 1 : 0;
    return n;
  }
  // Searches from the newest entry, so a repeated banner starts its life again. The pointer lasts
  // only until the next Show, which may move the entries.
  const Shown* Last(std::string_view name) const {
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
      if (it->name == name) return &*it;
    return nullptr;
  }

  std::vector<Shown> shown;
  bool holdOutView = false;

 private:
  double Age(std::string_view name) const {
    const Shown* last = Last(name);
    // A banner not shown yet counts as very old, which puts it past both limits without a special
    // case in the callers.
    if (!last) return 1e9;
    return (clock_.frame - last->frame) * static_cast<double>(engine::Time::FixedDeltaTime());
  }
  MatchClock& clock_;
};

// All the doubles, ready to replace the seams of a match screen's context.
struct MatchDoubles {
  // Stays the first member: members are built in this order and the doubles below keep a reference
  // to it. A copy of the whole struct would still refer to the original's clock.
  MatchClock clock;
  FakeController controller{clock};
  FakeTeamControl team{clock};
  FakeBall ball{clock};
  FakeDisplay display{clock};
  FakeBanners banners{clock};

  // The context receives plain pointers and no ownership, so this object has to outlive the
  // context's use of them and must not be moved after the call.
  void Install(MatchContext& context) {
    context.controller = &controller;
    context.team = &team;
    context.ball = &ball;
    context.display = &display;
    context.banners = &banners;
  }
};

}  // namespace match_testing
