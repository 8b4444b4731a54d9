#include "engine/sprite/ArtLibrary.h"
#include "engine/core/BuildPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/sprite/GeneratedArt.h"

namespace engine {
namespace {

// Clears the folder first, because a PNG or table left by an earlier run would otherwise be picked
// up and change the result.
std::string TempDir(const std::string& name) {
  auto dir = std::filesystem::path(engine::BuildPaths::TestOutputDir()) / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

// Starts at byte 3 and steps by 4, so only alpha bytes are read; one pixel above 200 is enough.
bool Opaque(const Image& image) {
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
    if (image.rgba[i] > 200) return true;
  }
  return false;
}

TEST(ArtLibrary, EveryKindOfNameGivesAVisiblePictureTheSameEachTime) {
  ArtLibrary first("");
  // A second library makes its pictures independently, so equal bytes show that the drawing is
  // repeatable and not merely cached.
  ArtLibrary second("");
  for (const char* name : {"btn_start", "dialog_frame", "icon_star", "num_7", "point_3_gold", "white", "chara01_body", "loading_obj_2"}) {
    SCOPED_TRACE(name);
    auto a = first.Picture(name);
    auto b = second.Picture(name);
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->empty());
    EXPECT_TRUE(Opaque(*a));
    EXPECT_EQ(a->rgba, b->rgba);
    EXPECT_EQ(first.Picture(name), a) << "made once and shared";
  }
  EXPECT_NE(first.Picture("icon_a")->rgba, first.Picture("btn_a")->rgba);
}

TEST(ArtLibrary, GameTableNamesArePicturesOfTheirText) {
  ArtLibrary& art = ArtLibrary::Default();
  ASSERT_GT(art.textCount(), 30u);
  ASSERT_NE(art.TextFor("text_win"), nullptr);
  EXPECT_EQ(art.TextFor("text_win")->text, "勝利！");
  ArtLibrary local("");
  local.SetText("caption_short", {"あ", std::nullopt, 40, ""});
  local.SetText("caption_long", {"ああああ", std::nullopt, 40, ""});
  // Four kana against one: the factor of 2 leaves room for a fixed border that both pictures would
  // share.
  EXPECT_GT(local.Picture("caption_long")->width, local.Picture("caption_short")->width * 2);
  EXPECT_EQ(local.Picture("caption_short")->height, local.Picture("caption_long")->height);
}

TEST(ArtLibrary, PngInTheFolderReplacesTheGeneratedPicture) {
  std::string dir = TempDir("art_override");
  Image red(3, 2, Color::red());
  ASSERT_TRUE(red.SavePng(dir + "/btn_start.png"));
  ArtLibrary art(dir);
  auto picture = art.Picture("btn_start");
  EXPECT_EQ(picture->width, 3);
  EXPECT_EQ(picture->height, 2);
  EXPECT_EQ(picture->At(1, 1).ToRGBA32(), Color::red().ToRGBA32());
}

TEST(ArtLibrary, BadTextTablesAreRefusedAndKeepTheOldTable) {
  std::string dir = TempDir("art_tables");
  ArtLibrary art("");
  // This entry is the one counted after the refused loads, and a good load adds "a" and "b" to it,
  // giving 3.
  art.SetText("keep", {"残す", std::nullopt, 0, ""});
  Log::Capture capture;
  for (const char* body : {"{not json", "[1, 2]", "{\"a\": 5}", "{\"a\": {\"text\": \"x\", \"size\": 1e400}}"}) {
    std::ofstream(dir + "/t.json") << body;
    EXPECT_FALSE(art.LoadTexts(dir + "/t.json")) << body;
  }
  EXPECT_FALSE(art.LoadTexts(dir + "/absent.json"));
  EXPECT_EQ(art.textCount(), 1u);
  std::ofstream(dir + "/t.json") << R"({"a": "あ", "b": {"text": "い", "color": "#FF0000", "style": "banner"}})";
  EXPECT_TRUE(art.LoadTexts(dir + "/t.json"));
  EXPECT_EQ(art.textCount(), 3u);
  EXPECT_EQ(art.TextFor("b")->style, "banner");
}

TEST(ArtLibrary, TextSizesClampWhateverTheirMagnitude) {
  std::string dir = TempDir("art_sizes");
  // The sizes exceed 32 bits on purpose: 4294967304 is 2^32 + 8, so narrowing before clamping
  // would give 8 instead of 256.
  std::ofstream(dir + "/t.json") << R"({"wraps": {"text": "a", "size": 4294967304},
    "huge": {"text": "b", "size": 18446744073709551615}, "low": {"text": "c", "size": -4294967000}})";
  ArtLibrary art("");
  ASSERT_TRUE(art.LoadTexts(dir + "/t.json"));
  EXPECT_EQ(art.TextFor("wraps")->size, 256);
  EXPECT_EQ(art.TextFor("huge")->size, 256);
  EXPECT_EQ(art.TextFor("low")->size, 8);
}

TEST(ArtLibrary, BubbleTextsSitOnWhiteWithATailPointingUp) {
  ArtLibrary art("");
  art.SetText("hint", {"ここ", std::nullopt, 26, "bubble"});
  art.SetText("plain_hint", {"ここ", std::nullopt, 26, ""});
  auto bubble = art.Picture("hint");
  auto caption = art.Picture("plain_hint");
  ASSERT_GT(bubble->height, caption->height);
  int w = bubble->width;
  EXPECT_GT(bubble->At(w / 2, 2).a, 0.99f) << "the tail tip";
  EXPECT_EQ(bubble->At(2, 2).a, 0.0f) << "beside the tail";
  EXPECT_EQ(bubble->At(w - 3, 2).a, 0.0f);
  EXPECT_EQ(bubble->At(8, bubble->height - caption->height / 2).ToRGBA32(), Color::white().ToRGBA32()) << "the body is white";
}

TEST(ArtLibrary, OnlyPlainNamesReachTheFileSystem) {
  EXPECT_TRUE(ArtLibrary::IsSafeName("btn_start-2.big"));
  for (const char* bad : {"", "../secret", "a/b", "a\\b", "..", "名前"}) EXPECT_FALSE(ArtLibrary::IsSafeName(bad)) << bad;
  ArtLibrary art(TempDir("art_unsafe"));
  // A refused name only skips the folder lookup; the caller still gets a picture and needs no null
  // check.
  EXPECT_FALSE(art.Picture("../../etc/passwd")->empty()) << "still a generated picture";
}

}  // namespace
}  // namespace engine
