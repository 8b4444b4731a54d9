// A child process runs sign-ups, logins, rival searches, battle results, gacha draws and point
// credits against the embedded store and the preference store, and is killed (SIGKILL) at a
// random moment, again and again. Before each operation it tells the parent the state it will
// leave; after the operation's answer it confirms. The checker then reads the files: every
// confirmed operation is there exactly once, the one under way is whole or absent, and neither
// file needs moving aside. A control child that confirms before it commits shows that the
// checker sees a loss. QUORVEL_STORE_KILL_ROUNDS sets a longer run (e.g. 400).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "backend/CloudNetwork.h"
#include "backend/cloud/CloudDataStore.h"
#include "data/catalogue/CatalogueQueries.h"
#include "data/save/GameSaveData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/datastore/SqliteDataStore.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "gacha/screen/GachaDrawRule.h"
#include "support/Sanitized.h"
#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

// What the checker compares: schools signed up, the sum of the live records' battles, rivals
// handed out, the point balance, and a digest of every prize count.
using State = std::array<int64_t, 5>;
enum Field { kSchools, kBattles, kHanded, kPoints, kPrizes };

// One message on the pipe: an intent (the state operation n will leave) or its outcome.
struct Message {
  int32_t kind;  // 'R' stores open, 'I' intent, 'D' done as intended, 'U' answered, nothing changed
  int32_t n;
  State state;
};

constexpr int kPrice = GachaDrawRule::PLAY_POINT_FIVE;

GachaDrawRule::Pools Pools() {
  GachaDrawRule::Pools pools;
  for (int n = 1; n <= 21; ++n) pools.items[static_cast<size_t>(n % 3)].push_back(n);
  for (int n = 4; n < 60; ++n) pools.uniforms.push_back(n);
  pools.formations = {4, 5};
  return pools;
}

int64_t PrizeDigest(const engine::PreferenceStore& store) {
  uint64_t digest = 1469598103934665603ull;
  auto mix = [&](int value) { digest = (digest ^ static_cast<uint64_t>(value + 7)) * 1099511628211ull; };
  for (int n = 1; n <= 21; ++n) mix(store.GetInt("IS_ITEM_UNLOCK" + std::to_string(n), 0));
  for (int n = 4; n < 60; ++n) mix(store.GetInt("IS_UNIFORM_UNLOCK" + std::to_string(n), 0));
  for (int n = 4; n <= 5; ++n) mix(store.GetInt("IS_FORMATION_UNLOCK" + std::to_string(n), 0));
  return static_cast<int64_t>(digest >> 1);
}

// The prize keys and the balance copied into a memory store, to foresee a draw.
void CopyPrizes(const engine::PreferenceStore& from, engine::PreferenceStore& to) {
  auto copy = [&](const std::string& key) {
    if (from.HasKey(key)) to.SetInt(key, from.GetInt(key, 0));
  };
  copy("HAVE_POINT");
  for (int n = 1; n <= 21; ++n) copy("IS_ITEM_UNLOCK" + std::to_string(n));
  for (int n = 4; n < 60; ++n) copy("IS_UNIFORM_UNLOCK" + std::to_string(n));
  for (int n = 4; n <= 5; ++n) copy("IS_FORMATION_UNLOCK" + std::to_string(n));
}

int64_t Scalar(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  int64_t value = 0;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
    value = sqlite3_column_int64(statement, 0);
  }
  sqlite3_finalize(statement);
  return value;
}

class StoreKillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = quorvel_test::FreshTestFolder("store-kill");
    CatalogueQueries queries;
    queries.uniformNum = [] { return 155; };
    queries.formationNum = [] { return 6; };
    queries.itemNum = [] { return 22; };
    queries.batNum = [] { return 35; };
    CatalogueQueries::Install(queries);
    engine::Log::SetEnabled(false);
  }
  void TearDown() override {
    CatalogueQueries::Reset();
    engine::Log::SetEnabled(true);
  }

  struct Figures {
    int kills = 0, confirmed = 0, lost = 0, doubled = 0, halfDone = 0, damaged = 0;
  };

  // The state in the files, as a restarted game would find it; false when a file was damaged.
  bool ReadState(State& state) {
    {
      engine::SqliteDataStore store(dir / "datastore.sqlite");
      if (store.sqlite().MovedAsideTo()) return false;
      engine::SqlitePreferenceStore prefs(dir / "preferences.sqlite");
      if (prefs.MovedAsideTo()) return false;
      state[kPoints] = prefs.GetInt("HAVE_POINT", 0);
      state[kPrizes] = PrizeDigest(prefs);
    }
    sqlite3* db = nullptr;
    sqlite3_open((dir / "datastore.sqlite").c_str(), &db);
    state[kSchools] = Scalar(db, "SELECT COUNT(*) FROM \"c__SchoolOwner\"");
    state[kBattles] = Scalar(db, "SELECT IFNULL(SUM(f_totalBattle), 0) FROM \"c_WeeklyData\" WHERE f_oldData = 0");
    state[kHanded] = Scalar(db, "SELECT COUNT(*) FROM \"c__HandedRival\"");
    sqlite3_close(db);
    return true;
  }

  // The child: operations without end from `state`, each announced, then confirmed (after its
  // answer, or before it in the control).
  [[noreturn]] void RunChild(int out, State state, uint32_t seed, bool confirmEarly) {
    engine::SqlitePreferenceStore prefs(dir / "preferences.sqlite");
    engine::PreferenceStore::Scoped installed(prefs);
    engine::SqliteDataStore store(dir / "datastore.sqlite");
    PrepareLocalCloud(store);
    std::mt19937 random(seed);
    std::string schoolId, battleId;
    auto send = [&](int kind, int n, const State& s) {
      Message m{kind, n, s};
      if (write(out, &m, sizeof m) != sizeof m) _exit(3);
    };
    send('R', 0, state);
    auto call = [&](const std::string& name, nlohmann::json params) {
      std::optional<std::optional<engine::DataError>> error;
      nlohmann::json result;
      store.Call(name, std::move(params), [&](auto e, nlohmann::json r) {
        error = e;
        result = std::move(r);
      });
      while (!error) store.Poll();
      return std::pair(error->has_value(), result);
    };
    for (int n = 1;; ++n) {
      State next = state;
      std::function<bool()> operation;  // true: the state is `next`; false: unchanged
      int pick = schoolId.empty() ? 0 : static_cast<int>(random() % 6);
      if (pick == 0) {
        next[kSchools] += 1;
        operation = [&] {
          std::string id = CloudNetwork::GenerateId(20);
          nlohmann::json profile{{"schoolName", "kill"}, {"teamData", "t"}, {"address", 12}, {"noBattle", 0},
                                 {"foundationDay", 1}, {"tactics", 0}, {"achieve1", 0}, {"achieve2", 0},
                                 {"achieveLink", 0}, {"uniformNo", 1}, {"formationNo", 0}, {"genderNo", 0}};
          store.SetSessionToken("");
          auto [failed, result] = call("signUp", {{"schoolId", id}, {"platform", 2}, {"profile", profile}});
          if (failed) return false;
          schoolId = id;
          store.SetSessionToken(result.value("sessionToken", ""));
          return true;
        };
      } else if (pick == 1) {
        // A login changes nothing the checker counts: its answer confirms the state unchanged.
        operation = [&] {
          call("login", {{"schoolId", schoolId}});
          return false;
        };
      } else if (pick == 2 && battleId.empty()) {
        next[kHanded] += 1;
        operation = [&] {
          auto [failed, result] = call("findRival", {{"schoolId", schoolId}});
          if (failed || !result["battleId"].is_string()) return false;
          battleId = result["battleId"].get<std::string>();
          return true;
        };
      } else if (pick == 2) {
        next[kBattles] += 2;
        operation = [&] {
          auto [failed, result] = call("battleResult", {{"schoolId", schoolId}, {"battleId", battleId}, {"result", 0},
                                                        {"myScore", 3}, {"rivalScore", 1}});
          battleId.clear();
          return !failed && result.is_object() && result.value("applied", false);
        };
      } else if (pick == 3 && state[kPoints] < 90000) {
        next[kPoints] += 1000;
        operation = [&] {
          GameSaveData::AddHavePoint(1000, true);
          return true;
        };
      } else {
        // A draw, foreseen on a copy with the same rolls. The prizes are cleared now and then
        // (one Save), so that no count sits at its cap, where a prize would leave no trace.
        if (n % 20 == 0) {
          next[kPrizes] = PrizeDigest(engine::MemoryPreferenceStore());
          operation = [&] {
            for (int k = 1; k <= 21; ++k) GameSaveData::SetItemHaveNum(k, 0, false);
            for (int k = 4; k < 60; ++k) GameSaveData::SetUniformHaveNum(k, 0, false);
            for (int k = 4; k <= 5; ++k) GameSaveData::SetFormationHaveNum(k, 0, false);
            return prefs.Save();
          };
        } else if (state[kPoints] < kPrice) {
          next[kPoints] += 1000;
          operation = [&] {
            GameSaveData::AddHavePoint(1000, true);
            return true;
          };
        } else {
          uint64_t rolls = random();
          {
            engine::MemoryPreferenceStore copy;
            CopyPrizes(prefs, copy);
            engine::PreferenceStore::Scoped foresee(copy);
            engine::Random::Seed(rolls);
            GachaDrawRule(Pools()).Draw5Time(false, false);
            next[kPoints] = copy.GetInt("HAVE_POINT", 0);
            next[kPrizes] = PrizeDigest(copy);
          }
          operation = [&, rolls] {
            engine::Random::Seed(rolls);
            return GachaDrawRule(Pools()).Draw5Time(false, false);
          };
        }
      }
      send('I', n, next);
      if (confirmEarly) send('D', n, next);
      bool changed = operation();
      if (!confirmEarly) send(changed ? 'D' : 'U', n, changed ? next : state);
      if (changed) state = next;
    }
  }

  // One round: a child from the checked state, killed after `delayUs`; then the check.
  void Round(Figures& figures, State& state, uint32_t seed, int delayUs, bool confirmEarly) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    // Room for every message of a round, so that the child never waits on the pipe.
    fcntl(pipeEnds[1], F_SETPIPE_SZ, 1 << 20);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      RunChild(pipeEnds[1], state, seed, confirmEarly);
    }
    close(pipeEnds[1]);
    // The kill's moment counts from the stores being open: a slow start (sanitizers, a loaded
    // machine) must not use up the round before any operation runs.
    Message ready{};
    ASSERT_EQ(read(pipeEnds[0], &ready, sizeof ready), static_cast<ssize_t>(sizeof ready));
    ASSERT_EQ(ready.kind, 'R');
    usleep(static_cast<useconds_t>(delayUs));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << WEXITSTATUS(status);
    ++figures.kills;
    // The states the files may hold: the last one confirmed, or the one under way.
    State confirmed = state;
    std::vector<State> earlier;
    std::optional<State> underWay;
    for (Message m{}; read(pipeEnds[0], &m, sizeof m) == sizeof m;) {
      if (m.kind == 'I') {
        underWay = m.state;
        continue;
      }
      ++figures.confirmed;
      earlier.push_back(confirmed);
      confirmed = m.state;
      underWay.reset();
    }
    close(pipeEnds[0]);
    State found{};
    if (!ReadState(found)) {
      ++figures.damaged;
      return;
    }
    if (found != confirmed && (!underWay || found != *underWay)) {
      bool older = std::find(earlier.begin(), earlier.end(), found) != earlier.end();
      bool beyond = found[kSchools] > confirmed[kSchools] + 1 || found[kBattles] > confirmed[kBattles] + 2 ||
                    found[kHanded] > confirmed[kHanded] + 1 || found[kPoints] > confirmed[kPoints] + 1000;
      if (older) {
        ++figures.lost;
      } else if (beyond) {
        ++figures.doubled;
      } else {
        ++figures.halfDone;
      }
    }
    state = found;
  }

  Figures Run(int rounds, bool confirmEarly, uint32_t seed) {
    Figures figures;
    State state{};
    EXPECT_TRUE(ReadState(state));
    std::mt19937 random(seed);
    // Into the child's operations, which the sanitizers slow about tenfold.
    const int scale = quorvel_test::kSanitized ? 10 : 1;
    std::uniform_int_distribution<int> delayUs(20000 * scale, 120000 * scale);
    for (int round = 0; round < rounds && !HasFatalFailure(); ++round) {
      Round(figures, state, static_cast<uint32_t>(random()), delayUs(random), confirmEarly);
    }
    return figures;
  }

  static void Print(const char* what, const Figures& f) {
    std::printf("%s: %d kills, %d confirmed operations, %d lost, %d doubled, %d half-done, %d damaged files\n", what,
                f.kills, f.confirmed, f.lost, f.doubled, f.halfDone, f.damaged);
  }

  fs::path dir;
};

TEST_F(StoreKillTest, KillsAtRandomMomentsLoseNothingConfirmedAndLeaveNothingHalfDone) {
  const char* env = std::getenv("QUORVEL_STORE_KILL_ROUNDS");
  const int rounds = env ? std::max(1, std::atoi(env)) : 24;
  Figures figures = Run(rounds, false, 20240507);
  Print("store kill test", figures);
  EXPECT_GT(figures.confirmed, 0);
  EXPECT_EQ(figures.lost, 0);
  EXPECT_EQ(figures.doubled, 0);
  EXPECT_EQ(figures.halfDone, 0);
  EXPECT_EQ(figures.damaged, 0);
  RecordProperty("confirmed_operations", figures.confirmed);
}

TEST_F(StoreKillTest, TheCheckerSeesALossWhenAChildConfirmsBeforeItCommits) {
  Figures figures = Run(12, true, 77);
  Print("store kill control", figures);
  EXPECT_GT(figures.lost, 0) << "a checker that cannot see this loss would miss a real one";
}

}  // namespace
