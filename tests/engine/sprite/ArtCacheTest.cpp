/*
 * Checks the picture cache on disk and the art library that uses it, by planting marked or damaged
 * files and seeing whether a picture is read or painted again. The paint counts tell which way was
 * taken, and a library with no cache folder supplies the freshly painted pictures to compare with.
 * Each new library starts with nothing in memory, so what a later one finds without painting must
 * have come from files. The tests work in folders of their own, emptied at the start.
 */
#include "engine/sprite/ArtCache.h"
#include "engine/core/BuildPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "engine/sprite/ArtLibrary.h"

namespace engine {
namespace {

// Clears out what an earlier run left, so an old file cannot make a load succeed. The folder is
// removed but not made again here.
std::string TempDir(const std::string& name) {
  auto dir = std::filesystem::path(engine::BuildPaths::TestOutputDir()) / name;
  std::filesystem::remove_all(dir);
  return dir.string();
}

// Binary mode keeps the bytes as they are; a file that cannot be opened gives an empty string.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const std::string& path, const std::string& bytes) {
  // The stream is a temporary and closes at the end of the statement, so the bytes are written out
  // before anything reads the file.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(ArtCache, AStoredPictureComesBackWithItsBordersUnderItsKeyOnly) {
  ArtCache cache(TempDir("art_cache_roundtrip"));
  ArtCache::Entry entry{Image(3, 2, Color::red()), SliceBorders{1, 2, 3, 4}};
  // One odd alpha value makes the picture uneven, so lost alpha or shuffled pixels would show in
  // the comparison.
  entry.image.Pixel(1, 1)[3] = 7;
  ASSERT_TRUE(cache.Store("v1\nbtn_a", entry));
  auto back = cache.Load("v1\nbtn_a");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->image.width, 3);
  EXPECT_EQ(back->image.rgba, entry.image.rgba);
  EXPECT_EQ(back->borders, entry.borders);
  EXPECT_FALSE(cache.Load("v1\nbtn_b"));
  EXPECT_FALSE(ArtCache("").Load("v1\nbtn_a")) << "no folder keeps nothing";
  EXPECT_FALSE(ArtCache("").Store("v1\nbtn_a", entry));
}

// The checksum is what tells a damaged picture from a sound one: any flipped bit (in the
// whole blocks or the tail), two words swapped, or zero bytes added must change it.
TEST(ArtCache, TheChecksumSeesFlippedBitsSwappedWordsAndAddedZeros) {
  // 148 bytes are four stretches of 32 and 20 left over, which gives both whole blocks and a tail.
  std::vector<uint8_t> pixels(4 * 37);
  // The values wrap at 256, yet bytes 32 apart still differ, so the swap further down really
  // changes the data.
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 7 + 3);
  const uint64_t sound = ArtCache::Checksum(pixels.data(), pixels.size());
  // Bits 255 and 256 lie on either side of the first 32 bytes, and the last entry is the final bit
  // of the tail.
  for (std::size_t bit : {0u, 63u, 255u, 256u, 1000u, 4u * 37 * 8 - 1}) {
    std::vector<uint8_t> flipped = pixels;
    flipped[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
    EXPECT_NE(ArtCache::Checksum(flipped.data(), flipped.size()), sound) << "bit " << bit;
  }
  std::vector<uint8_t> swapped = pixels;
  // Bytes 0 to 7 change places with bytes 32 to 39. A sum that ignored the order of the words
  // would miss it.
  std::swap_ranges(swapped.begin(), swapped.begin() + 8, swapped.begin() + 32);
  EXPECT_NE(ArtCache::Checksum(swapped.data(), swapped.size()), sound) << "words in the same lane swapped";
  std::vector<uint8_t> longer = pixels;
  // Zeros add nothing to a plain sum, so the length has to count as well.
  longer.resize(pixels.size() + 4, 0);
  EXPECT_NE(ArtCache::Checksum(longer.data(), longer.size()), sound) << "zero bytes added";
  EXPECT_EQ(ArtCache::Checksum(pixels.data(), pixels.size()), sound);
}

TEST(ArtLibrary, ACachedPictureIsThePaintedOneAndDamageIsRepainted) {
  std::string dir = TempDir("art_cache_library");
  ArtLibrary painted("");
  painted.SetText("caption_hello", {"こんにちは", std::nullopt, 32, "banner"});
  const char* names[] = {"caption_hello", "dialog_frame", "icon_star"};
  ArtLibrary first("");
  // The same text as in painted, since the wording is part of both the picture and its key.
  first.SetText("caption_hello", {"こんにちは", std::nullopt, 32, "banner"});
  first.SetCacheDirectory(dir);
  // Asking for a picture is enough to paint it and store its file.
  for (const char* name : names) first.Picture(name);
  std::vector<std::filesystem::path> files;
  std::vector<std::string> good;
  for (const auto& f : std::filesystem::directory_iterator(dir)) files.push_back(f.path());
  ASSERT_EQ(files.size(), 3u) << "one file a picture, no temporaries left";
  for (const auto& f : files) good.push_back(ReadAll(f.string()));

  // Every file damaged a different way: flipped pixel, cut short, an older painter's version.
  std::vector<std::function<std::string(std::string)>> damage = {
      [](std::string b) { b[b.size() - 5] ^= 0x40; return b; },
      [](std::string b) { return b.substr(0, b.size() / 2); },
      [](std::string b) { b[4] = static_cast<char>(b[4] + 1); return b; },
  };
  // A directory has no fixed order, so which picture gets which damage can vary. That does no
  // harm, since all three must be repainted. The size check above also keeps the index within the
  // damage list.
  for (std::size_t i = 0; i < files.size(); ++i) WriteAll(files[i].string(), damage[i](ReadAll(files[i].string())));

  // The first run meets three damaged files, paints all three and stores them; the second, with a
  // new library, must find them sound.
  for (int run = 0; run < 2; ++run) {
    ArtLibrary again("");
    again.SetText("caption_hello", {"こんにちは", std::nullopt, 32, "banner"});
    again.SetCacheDirectory(dir);
    for (const char* name : names) {
      SCOPED_TRACE(std::string(name) + " run " + std::to_string(run));
      const SpriteDefinition& d = again.Definition(name);
      const SpriteDefinition& fresh = painted.Definition(name);
      EXPECT_EQ(d.image->rgba, fresh.image->rgba);
      EXPECT_EQ(d.borders, fresh.borders);
    }
    EXPECT_EQ(again.paintCount(), run == 0 ? 3u : 0u) << "damaged files are painted again, sound ones read";
  }
  // Byte for byte the same, so a stored file may hold nothing that changes between runs, such as a
  // time.
  for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(ReadAll(files[i].string()), good[i]) << "stored afresh";

  // What is stored is what a later run shows: the cache is read, not repainted.
  ArtCache::Entry marked{Image(2, 2, Color::green()), SliceBorders{5, 5, 5, 5}};
  // A small green square under the real key is nothing the painter would make, so seeing it again
  // proves the file was read.
  ASSERT_TRUE(first.store().Store(first.CacheKey("dialog_frame"), marked));
  ArtLibrary reader("");
  reader.SetCacheDirectory(dir);
  EXPECT_EQ(reader.Picture("dialog_frame")->rgba, marked.image.rgba);
  EXPECT_EQ(reader.Definition("dialog_frame").borders, marked.borders);
  EXPECT_EQ(reader.paintCount(), 0u);
  // Picture and Definition asked for the same name, and it was loaded once.
  EXPECT_EQ(reader.pictureCount(), 1u);

  // A different text is a different picture, never the stored one.
  ArtLibrary changed("");
  changed.SetText("caption_hello", {"さようなら", std::nullopt, 32, "banner"});
  changed.SetCacheDirectory(dir);
  EXPECT_NE(changed.Picture("caption_hello")->rgba, painted.Picture("caption_hello")->rgba);
}

// The build's pictures come first and are only read; one that is missing, damaged or made for
// another key gives way to the cache folder and then to painting, never to a wrong picture.
TEST(ArtLibrary, BakedPicturesAreReadFirstAndAnUnsoundOneFallsBackToPainting) {
  std::string baked = TempDir("art_baked");
  std::string cache = TempDir("art_baked_cache");
  ArtLibrary painted("");
  const char* names[] = {"dialog_frame", "icon_star", "btn_ok", "num_7"};
  ArtLibrary builder("");
  // The builder's cache folder becomes the reader's baked folder below: both use the same files
  // and keys.
  builder.SetCacheDirectory(baked);
  for (const char* name : names) builder.Picture(name);

  ArtCache store(baked);
  ArtCache::Entry marked{Image(2, 2, Color::green()), SliceBorders{5, 5, 5, 5}};
  ASSERT_TRUE(store.Store(builder.CacheKey("dialog_frame"), marked));
  auto damage = [&](const char* name, const std::function<std::string(std::string)>& change) {
    // The file must already be there, as the builder has stored it; an empty string would be too
    // short for the changes below.
    std::string path = store.PathFor(builder.CacheKey(name));
    WriteAll(path, change(ReadAll(path)));
  };
  damage("icon_star", [](std::string b) { return b.substr(0, b.size() - 9); });
  damage("btn_ok", [](std::string b) { b[4] = static_cast<char>(b[4] + 1); return b; });
  std::filesystem::remove(store.PathFor(builder.CacheKey("num_7")));
  // Taken after the damage is done, so any difference later comes from the reader.
  auto before = [&] {
    std::vector<std::string> files;
    for (const auto& f : std::filesystem::directory_iterator(baked)) files.push_back(ReadAll(f.path().string()));
    return files;
  }();

  ArtLibrary reader("");
  reader.SetBakedDirectory(baked);
  reader.SetCacheDirectory(cache);
  EXPECT_EQ(reader.Picture("dialog_frame")->rgba, marked.image.rgba) << "a sound baked picture is read as it is";
  EXPECT_EQ(reader.Definition("dialog_frame").borders, marked.borders);
  for (const char* name : {"icon_star", "btn_ok", "num_7"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(reader.Picture(name)->rgba, painted.Picture(name)->rgba);
    EXPECT_EQ(reader.Definition(name).borders, painted.Definition(name).borders);
  }
  // The marked picture was read and the other three painted once each, although both Picture and
  // Definition asked for them.
  EXPECT_EQ(reader.paintCount(), 3u);
  std::vector<std::string> after;
  for (const auto& f : std::filesystem::directory_iterator(baked)) after.push_back(ReadAll(f.path().string()));
  EXPECT_EQ(after, before) << "the build's folder is never written";

  // The baked files are still unsound, so a count of zero means the cache folder supplied all
  // three.
  ArtLibrary next("");
  next.SetBakedDirectory(baked);
  next.SetCacheDirectory(cache);
  for (const char* name : {"icon_star", "btn_ok", "num_7"}) EXPECT_EQ(next.Picture(name)->rgba, painted.Picture(name)->rgba);
  EXPECT_EQ(next.paintCount(), 0u) << "what the build lacked is painted once, then read from the cache";
}

// Pictures painted outside the library (the guide character's) are kept the same way.
TEST(ArtLibrary, AKeptPictureIsPaintedOnceAndPaintedAgainWhenItsFileIsDamaged) {
  std::string dir = TempDir("art_kept");
  int painted = 0;
  // Counts its calls, which shows whether Kept painted or read the file.
  auto paint = [&] {
    ++painted;
    Image image(4, 3, Color::blue());
    image.Pixel(2, 1)[0] = 9;
    return image;
  };
  Image first;
  for (int run = 0; run < 2; ++run) {
    ArtLibrary library("");
    library.SetCacheDirectory(dir);
    Image image = library.Kept("guide 1\nchara00_body", paint);
    // The first run keeps the painted picture, so the second compares what came from the file with
    // it.
    if (run == 0) first = image;
    EXPECT_EQ(image.rgba, first.rgba);
    EXPECT_EQ(image.width, 4);
  }
  EXPECT_EQ(painted, 1);
  for (const auto& f : std::filesystem::directory_iterator(dir)) {
    std::string bytes = ReadAll(f.path().string());
    // Changes two bits and leaves the length alone, so a check of the size would not notice.
    bytes[bytes.size() - 1] ^= 0x11;
    WriteAll(f.path().string(), bytes);
  }
  ArtLibrary library("");
  library.SetCacheDirectory(dir);
  // The damaged file is passed over and the painter called once more, which takes the count from 1
  // to 2.
  EXPECT_EQ(library.Kept("guide 1\nchara00_body", paint).rgba, first.rgba);
  EXPECT_EQ(painted, 2);
}

}  // namespace
}  // namespace engine
