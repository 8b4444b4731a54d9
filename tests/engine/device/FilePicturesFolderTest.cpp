/*
 * Exercises saving images into a picture folder on the real disk: the PNG round trip, replacement,
 * JPEG output, refused names and images, and the record of media scans. Each fixture test works in
 * a directory named after the running test, which SetUp deletes but does not create again, so a
 * test has to call EnsureExists before a Save can succeed. The tests at the end need no fixture,
 * since they call static helpers for MIME types and the desktop directory.
 */
#include "engine/device/FilePicturesFolder.h"
#include "engine/core/BuildPaths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Image.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class FilePicturesFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(engine::BuildPaths::TestOutputDir()) / "device" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Files left by an earlier run would break the checks that the folder does not exist yet and
    // that nothing was written. A missing directory is no error here.
    fs::remove_all(dir_);
  }
  static Image Checker() {
    Image image(8, 6, Color::red());
    // Columns 0, 2, 4 and 6 turn from red to blue while the others stay red, so swapped channels
    // or shifted columns show up when the bytes are compared after loading.
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 8; x += 2) {
        uint8_t* p = image.Pixel(x, y);
        p[0] = 0;
        p[2] = 255;
      }
    }
    return image;
  }
  fs::path dir_;
};

TEST_F(FilePicturesFolderTest, ASavedScreenshotIsAPngInTheFolderAndItsScanIsRecorded) {
  FilePicturesFolder folder(dir_.string());
  EXPECT_FALSE(folder.Exists());
  ASSERT_TRUE(folder.EnsureExists());
  Image shot = Checker();
  auto path = folder.Save(shot, "img_0.png");
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(fs::path(*path).parent_path(), dir_);
  auto back = Image::LoadPng(*path);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->width, 8);
  EXPECT_EQ(back->rgba, shot.rgba);

  folder.ScanMedia(*path, PicturesFolder::MimeTypeFor(*path));
  EXPECT_EQ(folder.scans(), (std::vector<FilePicturesFolder::ScanNotice>{{*path, "image/png"}}));
}

TEST_F(FilePicturesFolderTest, SavingAgainReplacesTheFileAndJpegIsWrittenToo) {
  FilePicturesFolder folder(dir_.string());
  ASSERT_TRUE(folder.EnsureExists());
  ASSERT_TRUE(folder.Save(Image(4, 4, Color::white()), "img_.png"));
  ASSERT_TRUE(folder.Save(Image(2, 3, Color::black()), "img_.png"));
  // The first image was 4 high and the second 3, so a height of 3 can only come from the
  // replacement.
  EXPECT_EQ(Image::LoadPng((dir_ / "img_.png").string())->height, 3);
  auto jpeg = folder.Save(Checker(), "img_.JPG");
  ASSERT_TRUE(jpeg.has_value());
  // JPEG is lossy, so the pixels are not compared, only that something was written.
  EXPECT_GT(fs::file_size(*jpeg), 0u);
}

TEST_F(FilePicturesFolderTest, NothingIsWrittenWithoutAFolderAPlainNameOrAKnownFormat) {
  FilePicturesFolder missing(dir_.string());
  EXPECT_FALSE(missing.Save(Checker(), "a.png"));
  EXPECT_FALSE(FilePicturesFolder("").EnsureExists());

  FilePicturesFolder folder(dir_.string());
  ASSERT_TRUE(folder.EnsureExists());
  // Beside the unknown and missing extensions, these are names that would leave the folder or
  // reach a subfolder, with either slash or a drive prefix, and one with a control character.
  for (const char* name : {"", ".", "..", "../escape.png", "sub/a.png", "a\\b.png", "c:a.png", "bad\n.png", "a.gif", "a"}) {
    EXPECT_FALSE(folder.Save(Checker(), name)) << name;
  }
  // The name is acceptable here, so the refusal comes from the image having no pixels.
  EXPECT_FALSE(folder.Save(Image(), "empty.png"));
  EXPECT_TRUE(fs::is_empty(dir_));
  EXPECT_FALSE(fs::exists(dir_.parent_path() / "escape.png"));
}

TEST(PicturesFolderTest, MimeTypesFollowTheExtension) {
  EXPECT_EQ(PicturesFolder::MimeTypeFor("a.png"), "image/png");
  EXPECT_EQ(PicturesFolder::MimeTypeFor("a.PNG"), "image/png");
  EXPECT_EQ(PicturesFolder::MimeTypeFor("a.jpeg"), "image/jpeg");
  EXPECT_EQ(PicturesFolder::MimeTypeFor("a.jpg"), "image/jpeg");
  // Only the last extension counts, and a bare "png" without a dot has none.
  EXPECT_EQ(PicturesFolder::MimeTypeFor("a.png.txt"), "");
  EXPECT_EQ(PicturesFolder::MimeTypeFor("png"), "");
}

TEST(PicturesFolderTest, TheDesktopFolderIsInsideTheUserPicturesFolder) {
  std::string dir = FilePicturesFolder::DesktopDirectory("game");
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(fs::path(dir).filename(), "game");
  EXPECT_TRUE(fs::path(dir).is_absolute());
  EXPECT_EQ(FilePicturesFolder::DesktopDirectory("../elsewhere"), "");
}

}  // namespace
}  // namespace engine
