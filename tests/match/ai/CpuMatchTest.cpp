#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "data/save/GameSaveData.h"
#include "data/school/SchoolData.h"
#include "match/ai/CpuArtificialIntelligence.h"
#include "match/ball/BallManager.h"
#include "match/character/CharacterScript.h"
#include "match_screen/Scene_MainGame.h"
#include "match/team/MainCharacterManager.h"
#include "match_presentation/pause/PauseManager.h"
#include "match_presentation/result/ResultManager.h"
#include "support/MatchFixture.h"
#include "support/Sanitized.h"

namespace {

using match_testing::MatchFixture;
using AiStrength = GameDataParams::AiStrength;
using AiTacticsType = GameDataParams::AiTacticsType;
using GameState = MainGameManager::GameState;
using Decision = MainGameManager::Decision;

// Under the sanitizers one match takes the better part of a minute: each test then plays its
// first match only, and the series that check replays and odds are left to the other builds.
using quorvel_test::kSanitized;

// The watchdog's bounds, in game seconds. Rallies of the weakest rows, whose spikes have no
// power, run past a minute; every other referee state is timed and lasts a few seconds.
constexpr float kRallyLimit = 180.0f;
constexpr float kStateLimit = 30.0f;
constexpr float kMatchLimit = 1800.0f;

struct Point {
  int kind, winner, score0, score1, setNo;
  bool operator==(const Point&) const = default;
};

struct MatchRecord {
  std::vector<Point> points;
  int setsWon0 = 0, setsWon1 = 0;
  bool finished = false;
};

// Whole matches of the program's watching mode, CPU against CPU, from the kick-off to the
// result screen, each frame checked against the rules.
// The choices the setup screens make before a match.
struct MatchSettings {
  int pointIndex = 0;  // 5 points a set
  int setIndex = 0;    // one set
  bool watching = true;
  AiStrength strength = AiStrength::COMMON;
  AiTacticsType tactics = AiTacticsType::BALANCE;
  // Each team its own row, where the watching mode gives both the same.
  const std::array<AiStrength, 2>* rows = nullptr;
  // The slots the team slot screen saves for sides 0 and 1; none: both read as own team 0, as
  // in a program where no slot was ever chosen.
  const std::array<int, 2>* slots = nullptr;
};

// Each match is played by a program started afresh with the match's seed, as a player starting
// the game would, from the title through the screen manager into the watching mode.
class CpuMatchTest : public MatchFixture {
 protected:
  MainCharacterManager& Team() { return *MainCharacterManager::Instance(); }
  engine::Engine& Engine() { return program_->engine(); }
  void Step(int frames) { Engine().StepFrames(frames, engine::Time::FixedDeltaTime()); }

  bool ScreenShown(SceneManager::SceneType type) {
    auto manager = SceneManager::Instance();
    return manager && manager->GetSceneObject(type) && !manager->GetFadeFlg();
  }

  void StartProgram(uint64_t matchSeed, const MatchSettings& settings) {
    program_.reset();
    program_ = MakeProgram(matchSeed);
    program_->Start();
    for (int i = 0; i < 900 && !ScreenShown(SceneManager::SceneType::TITLE); ++i) Step(1);
    MainCharacterManager::SetGameWatchingMode(settings.watching);
    GameSaveData::SetSelectPointIndex(settings.pointIndex);
    GameSaveData::SetSelectSetNumIndex(settings.setIndex);
    GameSaveData::cpuStrength = settings.strength;
    GameSaveData::cpuTacticsType = settings.tactics;
    if (settings.slots)
      for (int side = 0; side < 2; ++side) SchoolData::SetSelectSchoolNo((*settings.slots)[static_cast<std::size_t>(side)], side, false);
    Manager().NextScene(SceneManager::SceneType::MAIN_GAME);
    for (int i = 0; i < 600 && !ScreenShown(SceneManager::SceneType::MAIN_GAME); ++i) Step(1);
    if (settings.rows)
      for (int t = 0; t < 2; ++t) Team().CpuAi().SettingTeamParam(t, (*settings.rows)[t], settings.tactics);
  }

  // A human who taps the right half of the screen once its server has waited a second.
  void HumanServes(float& waited) {
    const MatchChara* server = Referee().GetServer();
    bool waiting = Referee().CheckGameState(GameState::SERVE) && server && server->GetTeamNo() == 0 && server->IsServeWait();
    waited = waiting ? waited + engine::Time::FixedDeltaTime() : 0.0f;
    if (waited < 1.0f) return;
    program_->input().FingerDown(0, {600.0f, 400.0f});
    Step(1);
    program_->input().FingerUp(0, {600.0f, 400.0f});
    waited = 0.0f;
  }

  // The built libero sits at the back centre or on the bench, nowhere else.
  void ExpectLiberoSlots() {
    for (int t = 0; t < 2; ++t)
      for (int s = 0; s < 6; ++s) {
        CharacterScript* c = Team().GetChara(t, s);
        if (c && c->FormationNo() == 6) {
          ASSERT_EQ(s, 5) << "team " << t << "'s libero in slot " << s;
        }
      }
  }

  // Plays a match to its result screen.
  MatchRecord Play(uint64_t matchSeed, const MatchSettings& settings) {
    StartProgram(matchSeed, settings);
    return PlayToResult(settings);
  }

  // Plays the match on the screen to its result screen.
  MatchRecord PlayToResult(const MatchSettings& settings) {
    MatchRecord record;
    float serveWait = 0.0f;
    int rallyDecisions = 0;
    int lastWinner = -1;
    Referee().onDecision = [&](const Decision& d) {
      ++rallyDecisions;
      record.points.push_back({static_cast<int>(d.kind), d.winnerTeamNo, Referee().GetNowSetScore(0),
                               Referee().GetNowSetScore(1), Referee().SetNo()});
      lastWinner = d.winnerTeamNo;
    };
    const float dt = engine::Time::FixedDeltaTime();
    GameState state = Referee().GetGameState();
    float inState = 0.0f, inRally = 0.0f, total = 0.0f;
    int setOfLastServe = -1;
    while (!record.finished) {
      if (!settings.watching) HumanServes(serveWait);
      Step(1);
      total += dt;
      GameState now = Referee().GetGameState();
      inState = now == state && now != GameState::IN_PLAY ? inState + dt : 0.0f;
      inRally = now == GameState::IN_PLAY ? inRally + dt : 0.0f;
      if (now != state && now == GameState::SERVE_STANDBY) {
        // The side that won the last rally of the set serves; one decision ended each rally.
        if (setOfLastServe == Referee().SetNo()) {
          EXPECT_EQ(rallyDecisions, 1) << "decisions in the rally before point " << record.points.size();
          EXPECT_EQ(Referee().GetSetPlayTeamNo(), lastWinner) << "serve after point " << record.points.size();
        }
        rallyDecisions = 0;
        setOfLastServe = Referee().SetNo();
        const MatchChara* server = Referee().GetServer();
        EXPECT_EQ(server, static_cast<const MatchChara*>(Team().GetChara(Referee().GetSetPlayTeamNo(), 0)));
      }
      state = now;
      ExpectLiberoSlots();
      EXPECT_LE(Team().ballTouchCnt, MainCharacterManager::BALL_TOUCH_LIMIT);
      EXPECT_LE(rallyDecisions, 1);
      engine::Vector3 ball = BallManager::Instance()->GetBallPos();
      EXPECT_TRUE(std::isfinite(ball.x) && std::isfinite(ball.y) && std::isfinite(ball.z));
      if (inRally > kRallyLimit || inState > kStateLimit || total > kMatchLimit || ::testing::Test::HasFailure()) {
        ADD_FAILURE() << "stalled: state " << static_cast<int>(now) << " for " << inState << " s, rally " << inRally
                      << " s, match " << total << " s" << Describe();
        break;
      }
      record.finished = Manager().GetSceneObject(SceneManager::SceneType::MAIN_GAME) &&
                        Referee().CheckGameState(GameState::GAME_END) && ResultShown();
    }
    record.setsWon0 = Referee().GetGetSetNum(0);
    record.setsWon1 = Referee().GetGetSetNum(1);
    Referee().onDecision = nullptr;
    return record;
  }

  // Where the ball and the players in charge are, for a stalled match's report.
  std::string Describe() {
    BallManager& b = *BallManager::Instance();
    engine::Vector3 p = b.GetBallPos(), v = b.GetVelocity(), d = b.GetBallDropPrediPos();
    std::string out = "\n ball (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ") v (" +
                      std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ") drop (" +
                      std::to_string(d.x) + ", " + std::to_string(d.z) + ") state " + std::to_string(static_cast<int>(b.GetBallState())) +
                      " touches " + std::to_string(Team().ballTouchCnt) + " landing side " + std::to_string(Team().ballControllTeam);
    for (int t = 0; t < 2; ++t)
      for (int s = 0; s < 6; ++s) {
        CharacterScript* c = Team().GetChara(t, s);
        engine::Vector3 q = c->GetPos();
        out += "\n  " + std::to_string(t) + "/" + std::to_string(s) + " state " + std::to_string(static_cast<int>(c->GetActionState())) +
               " at (" + std::to_string(q.x) + ", " + std::to_string(q.y) + ", " + std::to_string(q.z) + ") " + c->debugActionState +
               (Team().CheckControlChara(*c) ? " *" : "") + (c->GetRigid()->isKinematic() ? " kinematic" : "") + " wp " + std::to_string(c->movePoslist.Count()) +
               " layer " + std::to_string(c->obj->layer()) + " show " + std::to_string(c->IsShow());
      }
    return out;
  }

  bool ResultShown() { return Engine().FindObjectOfType<ResultManager>() != nullptr; }

  // The points of a finished match played in a forked child; none when it did not finish.
  std::vector<Point> PlayInChild(uint64_t matchSeed, const MatchSettings& settings) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      MatchRecord r = Play(matchSeed, settings);
      if (r.finished && !::testing::Test::HasFailure())
        for (const Point& p : r.points) (void)!write(fds[1], &p, sizeof p);
      close(fds[1]);
      _exit(0);
    }
    close(fds[1]);
    std::vector<Point> points;
    Point p{};
    while (read(fds[0], &p, sizeof p) == static_cast<ssize_t>(sizeof p)) points.push_back(p);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return points;
  }

  // Scores rise by one point to the rally's winner, and a set ends on its target.
  static void ExpectScoresWithinTheRules(const MatchRecord& r, int target) {
    int s0 = 0, s1 = 0, set = 0;
    for (const Point& p : r.points) {
      if (p.setNo != set) {
        EXPECT_TRUE(s0 == target || s1 == target) << "set " << set << " ended at " << s0 << "-" << s1;
        set = p.setNo;
        s0 = s1 = 0;
      }
      EXPECT_EQ(p.score0, s0 + (p.winner == 0 ? 1 : 0));
      EXPECT_EQ(p.score1, s1 + (p.winner == 1 ? 1 : 0));
      s0 = p.score0;
      s1 = p.score1;
      EXPECT_LE(std::max(s0, s1), target);
    }
    EXPECT_TRUE(s0 == target || s1 == target) << "the last set ended at " << s0 << "-" << s1;
  }
};

TEST_F(CpuMatchTest, EveryStrengthPlaysAMatchToItsResult) {
  for (AiStrength strength : {AiStrength::NOOB, AiStrength::WEAK, AiStrength::COMMON, AiStrength::STRONG, AiStrength::VERY_STRONG}) {
    MatchSettings settings;
    settings.strength = strength;
    MatchRecord r = Play(100 + static_cast<uint64_t>(strength), settings);
    ASSERT_TRUE(r.finished) << "strength " << static_cast<int>(strength);
    ExpectScoresWithinTheRules(r, 5);
    EXPECT_EQ(r.setsWon0 + r.setsWon1, 1);
    if (kSanitized) break;
  }
}

TEST_F(CpuMatchTest, EveryTacticPlaysAMatchToItsResult) {
  for (AiTacticsType tactics : {AiTacticsType::BALANCE, AiTacticsType::OFFENSIVE, AiTacticsType::PRUDENCE, AiTacticsType::TECHNIC}) {
    MatchSettings settings;
    settings.strength = AiStrength::STRONG;
    settings.tactics = tactics;
    MatchRecord r = Play(200 + static_cast<uint64_t>(tactics), settings);
    ASSERT_TRUE(r.finished) << "tactics " << static_cast<int>(tactics);
    ExpectScoresWithinTheRules(r, 5);
    if (kSanitized) break;
  }
}

// Three sets of five with the walks to the benches and the court change between sets.
TEST_F(CpuMatchTest, AThreeSetMatchChangesCourtsAndEndsWhenASideHasTwoSets) {
  if (kSanitized) GTEST_SKIP() << "three sets: too long under the sanitizers";
  MatchSettings settings;
  settings.setIndex = 1;
  MatchRecord r = Play(300, settings);
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(std::max(r.setsWon0, r.setsWon1), 2);
  EXPECT_LE(std::min(r.setsWon0, r.setsWon1), 1);
  ExpectScoresWithinTheRules(r, 5);
}

// Programs started one after another in this process, and one in a fresh copy of the process
// as it stood before any match: nothing a program leaves behind reaches the next.
TEST_F(CpuMatchTest, TheSameSeedPlaysTheSameMatchAndAnotherSeedAnother) {
  if (kSanitized) GTEST_SKIP() << "four whole matches: too long under the sanitizers";
  MatchSettings settings;
  settings.strength = AiStrength::STRONG;
  std::vector<Point> fresh = PlayInChild(42, settings);
  MatchRecord first = Play(42, settings);
  MatchRecord again = Play(42, settings);
  MatchRecord other = Play(43, settings);
  ASSERT_TRUE(first.finished && again.finished && other.finished);
  EXPECT_EQ(first.points, again.points);
  EXPECT_EQ(first.points, fresh);
  EXPECT_NE(first.points, other.points);
}

// The watching mode with the slot screen's choices for a single match: side 0 plays its own
// team and side 1 the CPU team the match screen generates, two schools on one court.
TEST_F(CpuMatchTest, TheWatchedSidesAreTwoSchools) {
  const std::array<int, 2> singleMatchChoice{0, SchoolSideLookup::GENERATED_SCHOOL_NO};
  MatchSettings settings;
  settings.slots = &singleMatchChoice;
  StartProgram(46, settings);
  ASSERT_NE(SchoolData::GetCommonSchoolName(0, false), SchoolData::GetCommonSchoolName(1, false));
  EXPECT_EQ(SchoolData::GetCommonSchoolName(1, false), SchoolData::GetEnemySchoolName(false));
  auto names = [](const std::vector<std::shared_ptr<SchoolTeamStore::CharacterData>>& players) {
    std::set<std::string> out;
    for (const auto& p : players) out.insert(p->name);
    return out;
  };
  const std::set<std::string> own = names(SchoolData::GetCommonCharacters(0)), cpu = names(SchoolData::GetEnemyCharacters());
  for (int s = 0; s < 6; ++s) {
    EXPECT_TRUE(own.contains(Team().GetChara(0, s)->name)) << "side 0 player " << s;
    EXPECT_TRUE(cpu.contains(Team().GetChara(1, s)->name)) << "side 1 player " << s;
  }
}

TEST_F(CpuMatchTest, TheStrongestCpuBeatsTheWeakestInALargeMajority) {
  if (kSanitized) GTEST_SKIP() << "a series of ten matches: too long under the sanitizers";
  const std::array<AiStrength, 2> rows{AiStrength::VERY_STRONG, AiStrength::NOOB};
  MatchSettings settings;
  settings.rows = &rows;
  int strongWins = 0, matches = 10;
  for (int i = 0; i < matches; ++i) {
    MatchRecord r = Play(500 + static_cast<uint64_t>(i), settings);
    ASSERT_TRUE(r.finished);
    if (r.setsWon0 > r.setsWon1) ++strongWins;
  }
  EXPECT_GE(strongWins, 8) << "the strongest row won " << strongWins << " of " << matches;
}

// A human who only serves, by a tap: its player in charge moves by itself but never plays the
// ball, and the CPU plays the match out against it.
TEST_F(CpuMatchTest, AHumanWhoOnlyServesPlaysTheCpuToTheResult) {
  MatchSettings settings;
  settings.watching = false;
  MatchRecord r = Play(600, settings);
  ASSERT_TRUE(r.finished);
  ExpectScoresWithinTheRules(r, 5);
  EXPECT_EQ(r.setsWon1, 1);
}

// Pictures of a rally under the match camera, each taken a few frames into its action: the
// serve, a pass, a spike and a block, with the ball near the player that plays it.
TEST_F(CpuMatchTest, ARallyPicturedAtItsServePassSpikeAndBlock) {
  if (kSanitized) GTEST_SKIP() << "a long match for its pictures: too long under the sanitizers";
  using State = CharaActionState;
  struct Shot {
    const char* name;
    std::vector<State> states;
    bool ballNear;
    bool taken = false;
    int seen = 0;
  } shots[] = {{"rally_1_serve.png", {State::STAND_SERVE, State::JUMP_SERVE}, true},
               {"rally_2_pass.png", {State::TOSS, State::DIVING_TOSS}, true},
               {"rally_3_spike.png", {State::SPIKE}, true},
               {"rally_4_block.png", {State::JUMP}, false}};
  MatchSettings settings;
  settings.strength = AiStrength::VERY_STRONG;
  settings.pointIndex = 2;
  StartProgram(700, settings);
  for (int frame = 0; frame < 60 * 600 && !Referee().CheckGameState(GameState::GAME_END); ++frame) {
    Step(1);
    if (!Referee().CheckInPlay()) continue;
    for (Shot& shot : shots) {
      if (shot.taken) continue;
      CharacterScript* actor = nullptr;
      for (int t = 0; t < 2 && !actor; ++t)
        for (int s = 0; s < 6 && !actor; ++s)
          for (State state : shot.states)
            if (Team().GetChara(t, s)->CheckActionState(state)) actor = Team().GetChara(t, s);
      shot.seen = actor ? shot.seen + 1 : 0;
      if (shot.seen < 6) continue;
      float distance = engine::Vector3::Distance(actor->GetPos(), BallManager::Instance()->GetBallPos());
      if (shot.ballNear && distance > 4.0f) continue;
      SaveScreenshot(shot.name);
      shot.taken = true;
    }
  }
  for (const Shot& shot : shots) EXPECT_TRUE(shot.taken) << shot.name;
}

// The watching mode with the presentation on: the banners and the result come in the match's
// order, and the pause screen opens over a match in play and closes back into it.
TEST_F(CpuMatchTest, AWatchedMatchShowsItsBannersAndResultInOrder) {
  if (kSanitized) GTEST_SKIP() << "a second whole match for its pictures: too long under the sanitizers";
  const char* watched[] = {"KickOffEffect", "MatchPointEffect", "SetPointEffect", "OutEffect", "EndSetEffect",
                           "EndGameEffect", "ResultManager"};
  std::vector<std::string> built;
  std::vector<int> seen(std::size(watched), 0);
  auto collect = [&] {
    for (std::size_t i = 0; i < std::size(watched); ++i)
      for (int count = Engine().templates().InstantiateCount(watched[i]); seen[i] < count; ++seen[i])
        built.push_back(watched[i]);
  };
  MatchSettings settings;
  settings.strength = AiStrength::VERY_STRONG;
  StartProgram(800, settings);
  Scene_MainGame& screen = *Manager().GetSceneObject(SceneManager::SceneType::MAIN_GAME)->GetComponent<Scene_MainGame>();
  bool paused = false, bannerShot = false;
  for (int frame = 0; frame < 60 * 600 && !screen.GetResultManager(); ++frame) {
    Step(1);
    collect();
    if (!paused && Referee().CheckInPlay() && Referee().GetNowSetScore(0) + Referee().GetNowSetScore(1) >= 2) {
      SaveScreenshot("watched_rally.png");
      screen.ClickPauseButton();
      Step(2);
      ASSERT_TRUE(screen.pauseManager && screen.pauseManager->IsShow());
      SaveScreenshot("watched_pause.png");
      screen.pauseManager->ClickCloseButton();
      Step(2);
      EXPECT_FALSE(screen.pauseManager->IsShow());
      paused = true;
    }
    if (!bannerShot && !built.empty() && built.back() == "MatchPointEffect") {
      Step(50);
      collect();
      SaveScreenshot("watched_match_point.png");
      bannerShot = true;
    }
  }
  ASSERT_TRUE(screen.GetResultManager()) << "the match never reached its result";
  Step(60);
  SaveScreenshot("watched_result.png");
  collect();
  EXPECT_TRUE(paused && bannerShot);
  ASSERT_GE(built.size(), 4u);
  EXPECT_EQ(built.front(), "KickOffEffect");
  EXPECT_EQ(built[built.size() - 2], "EndGameEffect");
  EXPECT_EQ(built.back(), "ResultManager");
  EXPECT_EQ(std::count(built.begin(), built.end(), "ResultManager"), 1);
  EXPECT_EQ(std::count(built.begin(), built.end(), "KickOffEffect"), 1) << "one set, one kick-off";
  auto matchPoint = std::find(built.begin(), built.end(), "MatchPointEffect");
  EXPECT_NE(matchPoint, built.end()) << "a side reaches 4 before it wins at 5";
}

}  // namespace
