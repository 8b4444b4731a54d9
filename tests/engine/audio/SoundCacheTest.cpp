/*
 * Checks that a SoundCache returns samples just as they were stored, and refuses a file whose key
 * differs or whose bytes are damaged. Each test works in its own folder, removed beforehand, and
 * goes through Store, PathFor and Load. Load answers with the samples or nothing, and fills a
 * reason string that tells a missing file from a rejected one.
 */
#include "engine/audio/SoundCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/core/BuildPaths.h"

namespace engine {
namespace {

constexpr const char* kKey = "synth 1 whistle 44100x2";
// magic, key size, sample count, reserved, checksum
constexpr std::size_t kHeaderBytes = 24;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const std::string& path, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are on file before the
  // next Load.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class SoundCacheTest : public ::testing::Test {
 protected:
  // Runs after the cache member is constructed, so Store has to create the folder itself.
  void SetUp() override { std::filesystem::remove_all(folder); }

  std::filesystem::path folder = std::filesystem::path(BuildPaths::TestOutputDir()) / "sound-cache" /
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
  SoundCache cache{folder.string()};
  std::vector<int16_t> pcm{1, -2, 300, -32000, 32000, 7};
};

TEST_F(SoundCacheTest, StoredSamplesReadBackOnlyUnderTheirKey) {
  std::string why;
  EXPECT_FALSE(cache.Load("whistle", kKey, why));
  EXPECT_EQ(why, "");  // missing is not damage
  ASSERT_TRUE(cache.Store("whistle", kKey, pcm));
  EXPECT_EQ(cache.Load("whistle", kKey, why), pcm);
  // The file name is the same but the key differs, so the stored samples are refused and the
  // reason names the key they were made under.
  EXPECT_FALSE(cache.Load("whistle", "synth 2 whistle 44100x2", why));
  EXPECT_EQ(why, std::string("made for ") + kKey);
  EXPECT_FALSE(SoundCache().Store("whistle", kKey, pcm));  // no folder keeps nothing
}

TEST_F(SoundCacheTest, DamagedFilesReadAsAbsentWithTheReason) {
  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;
    const char* why;
  };
  // Each case breaks one part of the layout. Bytes 7 and 11 fall in the key size and sample count,
  // the cut leaves three key bytes after the header, and the flipped last bit keeps every size
  // right, so the checksum has to catch it.
  const Case cases[] = {
      {"empty", [](std::string& b) { b.clear(); }, "not a kept sound"},
      {"other magic", [](std::string& b) { b[0] = 'X'; }, "not a kept sound"},
      {"huge key size", [](std::string& b) { b[7] = '\x7f'; }, "damaged key"},
      {"cut in the key", [](std::string& b) { b.resize(kHeaderBytes + 3); }, "damaged key"},
      {"huge length", [](std::string& b) { b[11] = '\x7f'; }, "damaged samples"},
      {"cut in the samples", [](std::string& b) { b.pop_back(); }, "damaged samples"},
      {"a changed sample", [](std::string& b) { b.back() ^= 1; }, "damaged samples"},
      {"trailing bytes", [](std::string& b) { b += "xx"; }, "damaged samples"},
  };
  ASSERT_TRUE(cache.Store("whistle", kKey, pcm));
  const std::string path = cache.PathFor("whistle");
  // Kept as the pristine copy, so every case starts from good bytes and the damage does not add
  // up.
  const std::string good = ReadAll(path);
  for (const Case& c : cases) {
    std::string bytes = good;
    c.damage(bytes);
    WriteAll(path, bytes);
    std::string why;
    EXPECT_FALSE(cache.Load("whistle", kKey, why)) << c.what;
    EXPECT_EQ(why, c.why) << c.what;
  }
}

}  // namespace
}  // namespace engine
