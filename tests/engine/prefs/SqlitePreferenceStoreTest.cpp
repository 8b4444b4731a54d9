/*
 * Tests a preference store kept in a SQLite file, using real files in a temporary folder made for
 * each test. Reads and writes work on the store's own values, Save puts the changed keys in the
 * file, and a second store opened on the same path shows what was really kept. Child processes
 * that exit or are killed stand for crashes, and a second SQLite connection stands for another
 * program. The remaining tests open damaged, locked, read-only or unreachable files and check the
 * log, the reported reason and that the file's bytes survive.
 */
#include "engine/prefs/SqlitePreferenceStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <thread>

#include "engine/core/Log.h"
#include "engine/datetime/ManualClock.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Gives each test its own folder, so tests cannot see each other's files. The database path lies
// one level deeper, in a folder that does not exist yet: the store has to create it, and tests
// that prepare the file themselves must create it first.
class SqlitePreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "quorvel-prefs-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the pattern must be a writable string and holds the
    // real path afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    file_ = dir_ / "data" / "prefs.db";
  }
  // Removing the whole folder also takes along any file the store moved aside or SQLite left next
  // to the database.
  void TearDown() override { fs::remove_all(dir_); }

  static void WriteBytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before a store opens it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }
  static std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Runs SQL on the file through a second connection, as another writer would.
  void RunSql(const char* sql) {
    sqlite3* db = nullptr;
    // SQLite creates a missing file here but not a missing folder, so the folder must exist before
    // the call.
    ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }

  fs::path dir_;
  fs::path file_;
};

TEST_F(SqlitePreferenceStoreTest, FreshFileGivesDefaultsAndCreatesItsFolder) {
  SqlitePreferenceStore store(file_);
  EXPECT_TRUE(store.IsPersistent());
  EXPECT_TRUE(fs::exists(file_));
  EXPECT_EQ(store.GetInt("PREF_FIRST_START", 0), 0);
  EXPECT_EQ(store.GetString("TOURNAMENT_OPEN_DAY", "1/1/1"), "1/1/1");
  EXPECT_FLOAT_EQ(store.GetFloat("volume", 0.8f), 0.8f);
  EXPECT_FALSE(store.HasKey("PREF_FIRST_START"));
  EXPECT_TRUE(store.Save());
  // Reading with a default stores nothing, so there is nothing to write and Save still succeeds.
  EXPECT_EQ(store.LastSaveWrites(), 0);
}

TEST_F(SqlitePreferenceStoreTest, ValuesRoundTripExactlyThroughAReopen) {
  const std::pair<std::string, int> ints[] = {
      {"min", INT_MIN}, {"max", INT_MAX}, {"zero", 0}, {"minus", -1}};
  const std::pair<std::string, float> reals[] = {{"tenth", 0.1f},
                                                 {"negzero", -0.0f},
                                                 {"big", FLT_MAX},
                                                 {"tiny", FLT_TRUE_MIN},
                                                 {"pi", 3.14159274f},
                                                 {"nan", std::nanf("")},
                                                 {"inf", -INFINITY}};
  // The quotes would break SQL built by joining strings, and the zero byte would cut text handled
  // as a C string. The length 3 is passed because the literal alone would stop after "a". Keys
  // differ across the three lists, since ints, floats and texts share one key space.
  const std::pair<std::string, std::string> texts[] = {
      {"empty", ""},
      {"名前", "県立第一高校"},
      {"emoji\U0001F3D0", "\U0001F600\U0001F468\u200D\U0001F469\u200D\U0001F467"},
      {"", "empty key"},
      {"quote'key", "'; DROP TABLE prefs; --"},
      {"nul", std::string("a\0b", 3)},
  };
  {
    SqlitePreferenceStore store(file_);
    for (const auto& [key, value] : ints) store.SetInt(key, value);
    for (const auto& [key, value] : reals) store.SetFloat(key, value);
    for (const auto& [key, value] : texts) store.SetString(key, value);
    ASSERT_TRUE(store.Save());
  }
  SqlitePreferenceStore store(file_);
  for (const auto& [key, value] : ints) EXPECT_EQ(store.GetInt(key, 12345), value) << key;
  for (const auto& [key, value] : reals) {
    float got = store.GetFloat(key, 12345.0f);
    // Bits are compared because NaN is not equal to itself, while -0.0f equals 0.0f and a lost
    // sign would go unseen.
    EXPECT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(value)) << key;
  }
  for (const auto& [key, value] : texts) EXPECT_EQ(store.GetString(key, "?"), value) << key;
  EXPECT_TRUE(store.HasKey("empty"));
  // An empty text is a stored value, yet not an int, so the default 9 comes back.
  EXPECT_EQ(store.GetInt("empty", 9), 9);
}

TEST_F(SqlitePreferenceStoreTest, DeletionsTypeChangesAndDeleteAllAreSavedToo) {
  {
    SqlitePreferenceStore store(file_);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetInt("c", 3);
    ASSERT_TRUE(store.Save());
    store.DeleteKey("a");
    store.SetString("b", "two");
    ASSERT_TRUE(store.Save());
  }
  {
    SqlitePreferenceStore store(file_);
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetString("b"), "two");
    EXPECT_EQ(store.GetInt("c"), 3);
    // One Save has to carry the clearing and the later writes in the right order: b and c go,
    // "after" stays, and "gone" is set and deleted before it could reach the file.
    store.DeleteAll();
    store.SetInt("after", 1);
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
    ASSERT_TRUE(store.Save());
  }
  SqlitePreferenceStore store(file_);
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_FALSE(store.HasKey("c"));
  EXPECT_FALSE(store.HasKey("gone"));
  EXPECT_EQ(store.GetInt("after"), 1);
}

TEST_F(SqlitePreferenceStoreTest, SaveWritesOnlyTheChangedKeys) {
  SqlitePreferenceStore store(file_);
  for (int i = 0; i < 50; ++i) store.SetInt("key" + std::to_string(i), i);
  ASSERT_TRUE(store.Save());
  // The 50 new keys give 50 writes, which sets the baseline for the smaller counts below.
  EXPECT_EQ(store.LastSaveWrites(), 50);

  // Another writer changes a row behind the store's back; a Save that does not touch that
  // key must leave it as it is on disk.
  RunSql("UPDATE prefs SET int_value = 999 WHERE key = 'key7'");
  store.SetInt("key1", 100);
  store.SetInt("key2", 2);  // the value it already holds: no change
  store.DeleteKey("key3");
  store.SetString("new", "x");
  ASSERT_TRUE(store.Save());
  // The three writes are the new value of key1, the deletion of key3 and the added key; key2
  // already held 2.
  EXPECT_EQ(store.LastSaveWrites(), 3);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(store.LastSaveWrites(), 0);

  // A new store is needed to see the file itself, since the first one answers from its own values.
  SqlitePreferenceStore reopened(file_);
  EXPECT_EQ(reopened.GetInt("key7"), 999);
  EXPECT_EQ(reopened.GetInt("key1"), 100);
  EXPECT_FALSE(reopened.HasKey("key3"));
  EXPECT_EQ(reopened.GetString("new"), "x");
}

// Both ends skip the store's destructor. An exit also returns a status that tells whether Save
// succeeded, while a kill leaves none and the values read afterwards must show it.
enum class ChildEnd { Exit, Kill };

class SqlitePreferenceStoreCrashTest : public SqlitePreferenceStoreTest,
                                       public ::testing::WithParamInterface<ChildEnd> {};

TEST_P(SqlitePreferenceStoreCrashTest, ADyingProcessLosesOnlyWhatItNeverSaved) {
  // The parent opens its store after the child is gone: a SQLite connection must not be carried
  // across a fork.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SqlitePreferenceStore store(file_);
    store.SetInt("saved", 1);
    store.SetString("saved_text", "保存済み");
    bool saved = store.Save();
    // From here on nothing is saved, so the overwrite, the new key and the deletion must all be
    // missing from the file.
    store.SetInt("saved", 2);
    store.SetInt("unsaved", 3);
    store.DeleteKey("saved_text");
    if (GetParam() == ChildEnd::Kill) raise(SIGKILL);
    // _exit runs no destructors or exit handlers and keeps the child from going on to run the
    // remaining tests as a second test program.
    _exit(saved ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  if (GetParam() == ChildEnd::Kill) {
    ASSERT_TRUE(WIFSIGNALED(status));
  } else {
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
  }

  SqlitePreferenceStore store(file_);
  EXPECT_EQ(store.GetInt("saved"), 1);
  EXPECT_EQ(store.GetString("saved_text"), "保存済み");
  EXPECT_FALSE(store.HasKey("unsaved"));
}

INSTANTIATE_TEST_SUITE_P(ExitOrKill, SqlitePreferenceStoreCrashTest,
                         ::testing::Values(ChildEnd::Exit, ChildEnd::Kill),
                         [](const ::testing::TestParamInfo<ChildEnd>& info) {
                           // The returned text becomes part of the test's name, so it must be
                           // unique and made of letters, digits or underscores.
                           return info.param == ChildEnd::Exit ? "Exit" : "Kill";
                         });

// Saves without pause in a child that is killed at a random moment, again and again: every
// Save the child saw succeed must be there afterwards, all of one transaction or none of it,
// and the file must never need moving aside. QUORVEL_PREFS_KILL_ROUNDS sets a longer run.
TEST_F(SqlitePreferenceStoreTest, KillsAtRandomMomentsDuringSavesLoseNothingConfirmed) {
  const char* rounds = std::getenv("QUORVEL_PREFS_KILL_ROUNDS");
  // Text that is not a number makes atoi return 0, which is raised to one round; with the variable
  // unset there are 40.
  const int killCount = rounds ? std::max(1, std::atoi(rounds)) : 40;
  // The fixed seed repeats the same delays in each run, though where the child is when the kill
  // arrives still varies.
  std::mt19937 random(20170707);
  std::uniform_int_distribution<int> delayUs(0, 40000);
  int confirmedSaves = 0;
  int lastConfirmed = 0;
  for (int round = 0; round < killCount; ++round) {
    int confirmations[2];
    // The child reports each finished Save through this pipe. What it wrote stays readable after
    // its death, so the parent can collect the numbers once the child is gone.
    ASSERT_EQ(pipe(confirmations), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(confirmations[0]);
      SqlitePreferenceStore store(file_);
      // Counting goes on from the value in the file, so numbers keep rising across rounds and a
      // lost Save shows as a step back.
      for (int n = store.GetInt("counter") + 1;; ++n) {
        store.SetInt("counter", n);
        // Three keys depend on the same n, so a half-applied Save would leave them disagreeing.
        // For n = 512 the text is 12 x's followed by 512, and key12 holds 512.
        store.SetString("text", std::string(static_cast<std::size_t>(n % 500), 'x') + std::to_string(n));
        store.SetInt("key" + std::to_string(n % 50), n);
        // The number is sent after Save returns, never before, so each number the parent reads
        // stands for a Save reported as done. Leaving with 1 on a failure makes the parent's
        // signal check fail.
        if (!store.Save() || write(confirmations[1], &n, sizeof n) != sizeof n) _exit(1);
      }
    }
    // While the parent held a write end itself, the read loop below would never meet the end of
    // the pipe and would hang.
    close(confirmations[1]);
    usleep(static_cast<useconds_t>(delayUs(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself in round " << round;
    for (int n = 0; read(confirmations[0], &n, sizeof n) == sizeof n;) {
      lastConfirmed = n;
      ++confirmedSaves;
    }
    close(confirmations[0]);

    SqlitePreferenceStore store(file_);
    ASSERT_FALSE(store.MovedAsideTo()) << "round " << round;
    int counter = store.GetInt("counter");
    // The Save under way when the kill came may have committed without being reported.
    ASSERT_GE(counter, lastConfirmed) << "round " << round;
    // At most one Save can be finished but unreported. If 80 was the last number received, the
    // file may hold 80 or 81, and nothing else.
    ASSERT_LE(counter, lastConfirmed + 1) << "round " << round;
    // A counter of 0 means that no Save has completed yet, so there is no text or numbered key to
    // compare.
    if (counter > 0) {
      EXPECT_EQ(store.GetString("text"), std::string(static_cast<std::size_t>(counter % 500), 'x') +
                                             std::to_string(counter));
      EXPECT_EQ(store.GetInt("key" + std::to_string(counter % 50)), counter);
    }
    // An unreported Save found in the file counts as confirmed from now on. The next child starts
    // one above it, so with the old value the upper limit of the next round could be too low.
    lastConfirmed = counter;
  }
  std::printf("%d kills, %d confirmed saves, none lost\n", killCount, confirmedSaves);
  RecordProperty("confirmed_saves", confirmedSaves);
}

TEST_F(SqlitePreferenceStoreTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
  struct Case {
    const char* name;
    std::function<void()> damage;
  };
  // A zero-length file counts as damage here, although a missing file is simply a new store. The
  // last case is a valid database whose table has the wrong columns.
  const Case cases[] = {
      {"garbage", [this] {
         WriteBytes(file_, std::string(3000, '\x5A') + "not a database");
       }},
      {"empty file", [this] { WriteBytes(file_, ""); }},
      {"foreign table", [this] {
         fs::create_directories(file_.parent_path());
         RunSql("CREATE TABLE prefs (name TEXT, data BLOB)");
       }},
  };
  // The fixed time makes the name of the moved file predictable: 12:30:05 on 7 July 2017 becomes
  // 20170707-123005.
  ManualClock clock(DateTime(2017, 7, 7, 12, 30, 5, 0, DateTimeKind::Utc));
  DeviceClock::Scoped useClock(clock);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The clock stands still, so each case would move its file to the same name; clearing the
    // folder keeps the cases apart.
    fs::remove_all(file_.parent_path());
    c.damage();
    // These bytes must be read before the store opens, because it moves the file away and puts a
    // new one in its place.
    std::string damagedBytes = ReadBytes(file_);

    Log::Capture log;
    SqlitePreferenceStore store(file_);
    EXPECT_TRUE(log.Contains("damaged preference file moved aside"));
    ASSERT_TRUE(store.MovedAsideTo());
    EXPECT_EQ(store.MovedAsideTo()->filename(), "prefs.db.damaged-20170707-123005");
    EXPECT_TRUE(ReadBytes(*store.MovedAsideTo()) == damagedBytes);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("anything", -1), -1);

    store.SetInt("fresh", 1);
    ASSERT_TRUE(store.Save());
    // The replacement must be an ordinary database that opens without being moved aside again.
    SqlitePreferenceStore reopened(file_);
    EXPECT_FALSE(reopened.MovedAsideTo());
    EXPECT_EQ(reopened.GetInt("fresh"), 1);
  }
}

TEST_F(SqlitePreferenceStoreTest, CorruptPagesInsideAValidFileAreMovedAsideToo) {
  {
    SqlitePreferenceStore store(file_);
    // 400 values of 40 characters are 16000 bytes of text, enough to pass the 12288 bytes required
    // below.
    for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(40, 'v'));
    ASSERT_TRUE(store.Save());
  }
  std::string bytes = ReadBytes(file_);
  ASSERT_GT(bytes.size(), 3 * 4096u);
  // Bytes 4096 to 12287 are overwritten and the first 4096 stay intact, so the header still looks
  // valid and the damage shows only when the content is read or checked.
  for (size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(i * 7);
  WriteBytes(file_, bytes);

  Log::Capture log;
  SqlitePreferenceStore store(file_);
  EXPECT_TRUE(store.MovedAsideTo());
  EXPECT_TRUE(log.Contains("moved aside"));
  EXPECT_FALSE(store.HasKey("key1"));
}

TEST_F(SqlitePreferenceStoreTest, FailedSaveKeepsTheWritesForTheNextOne) {
  SqlitePreferenceStore store(file_, 10);
  store.SetInt("a", 1);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write, so the
  // store's Save cannot get it.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    Log::Capture log;
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains("not saved"));
  }
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // Nothing is set again between the two saves, so the 1 found on reopening comes from the change
  // kept after the failure.
  EXPECT_TRUE(store.Save());
  SqlitePreferenceStore reopened(file_);
  EXPECT_EQ(reopened.GetInt("a"), 1);
}

TEST_F(SqlitePreferenceStoreTest, UnopenableFileLeavesAWorkingMemoryStore) {
  WriteBytes(dir_ / "blocker", "a file where the folder should be");
  Log::Capture log;
  // A regular file stands where the path needs a folder, so neither the folder nor the database
  // can be created.
  SqlitePreferenceStore store(dir_ / "blocker" / "prefs.db");
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_TRUE(log.Contains("in memory only"));
  EXPECT_EQ(store.NotKeptReason(), "the preference file cannot be used: " + (dir_ / "blocker" / "prefs.db").string());
  store.SetInt("a", 1);
  EXPECT_EQ(store.GetInt("a"), 1);
  // Set and Get go on working, but Save must return false so that callers learn the values will
  // not last.
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(log.Contains("not saved"));
  EXPECT_EQ(ReadBytes(dir_ / "blocker"), "a file where the folder should be");
}

// Another process writing at the same moment holds the lock briefly; a Save waits for it.
TEST_F(SqlitePreferenceStoreTest, SaveWaitsForAnotherWriterToFinish) {
  SqlitePreferenceStore store(file_);
  store.SetInt("a", 1);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  std::thread holder([other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The transaction wrote nothing; its COMMIT merely releases the lock.
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  });
  EXPECT_TRUE(store.Save());
  // The thread uses the other connection, so it must have ended before that connection is closed.
  holder.join();
  sqlite3_close(other);
  EXPECT_EQ(SqlitePreferenceStore(file_).GetInt("a"), 1);
}

// Byte 18 of the header is the version needed to write the file; one this library does not
// know makes the file read-only to it.
TEST_F(SqlitePreferenceStoreTest, ReadOnlyHeaderKeepsTheValuesAndSaysProgressIsNotKept) {
  {
    SqlitePreferenceStore store(file_);
    store.SetInt("PREF_FIRST_START", 1);
    ASSERT_TRUE(store.Save());
  }
  std::string bytes = ReadBytes(file_);
  // Only this byte changes. The separate byte for the version needed to read the file stays as it
  // was, so the values can still be loaded.
  bytes[18] = 3;
  WriteBytes(file_, bytes);

  Log::Capture log;
  SqlitePreferenceStore store(file_);
  EXPECT_EQ(store.GetInt("PREF_FIRST_START"), 1);
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_FALSE(store.MovedAsideTo());
  EXPECT_EQ(store.NotKeptReason(), "the preference file is read-only: " + file_.string());
  EXPECT_TRUE(log.Contains("read-only"));
  store.SetInt("PREF_FIRST_START", 2);
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(log.Contains("not saved: the preference file is read-only"));
  // The change is visible for the rest of the session although it never reaches the file.
  EXPECT_EQ(store.GetInt("PREF_FIRST_START"), 2);
  EXPECT_TRUE(ReadBytes(file_) == bytes);
}

// A file without write permission. The owner of the file may always write it, so a child
// process that is not the owner opens it.
TEST_F(SqlitePreferenceStoreTest, ReadOnlyFileKeepsTheValuesAndSaysProgressIsNotKept) {
  {
    SqlitePreferenceStore store(file_);
    store.SetString("name", "県立第一高校");
    ASSERT_TRUE(store.Save());
  }
  fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // mkdtemp makes a folder for its owner alone, so both folders are opened up for a child running
  // as another user.
  fs::permissions(dir_, fs::perms::all);
  fs::permissions(file_.parent_path(), fs::perms::all);
  std::string before = ReadBytes(file_);
  int answer[2];
  ASSERT_EQ(pipe(answer), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Permission bits do not hold root back, so a child started as root changes to another user
    // before it opens the file.
    if (geteuid() == 0 && setuid(65534) != 0) _exit(2);
    SqlitePreferenceStore store(file_);
    store.SetInt("more", 1);
    std::string seen = store.GetString("name") + "|" + store.NotKeptReason() + "|" + (store.Save() ? "saved" : "not saved");
    // Checks that fail in the child would not reach the parent's test result, so it sends what it
    // saw through the pipe for the parent to compare.
    ssize_t written = write(answer[1], seen.data(), seen.size());
    _exit(written == static_cast<ssize_t>(seen.size()) ? 0 : 3);
  }
  close(answer[1]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  // Status 2 means the user could not be changed, and 3 means the answer was not written in full.
  ASSERT_EQ(WEXITSTATUS(status), 0);
  char buffer[512];
  ssize_t got = read(answer[0], buffer, sizeof buffer);
  close(answer[0]);
  ASSERT_GT(got, 0);
  EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(got)),
            "県立第一高校|the preference file is read-only: " + file_.string() + "|not saved");
  EXPECT_TRUE(ReadBytes(file_) == before);
}

}  // namespace
}  // namespace engine
