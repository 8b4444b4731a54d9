/*
 * Saves a small test picture as PNG and JPEG, loads it again, and checks that saves which cannot
 * work return false and log the reason.
 */
#include "engine/render/ImageFile.h"
#include "engine/core/BuildPaths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Builds 8 x 8 pixel cells that are white where the cell numbers add up to an even number and lack
// red elsewhere. Pixel (9, 1) is in cell (1, 0), which is odd, so its red is 0.
Image Checker() {
  Image image(64, 48, Color::white());
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if ((x / 8 + y / 8) % 2) image.Pixel(x, y)[0] = 0;
    }
  }
  return image;
}

TEST(ImageFile, PngAndJpegRoundTripThroughTheFile) {
  fs::path dir = fs::path(engine::BuildPaths::TestOutputDir()) / "image-file";
  fs::create_directories(dir);
  Image image = Checker();
  ASSERT_TRUE(ImageFile::Save(image, (dir / "checker.png").string(), ImageFile::Format::Png));
  auto png = Image::LoadPng((dir / "checker.png").string());
  ASSERT_TRUE(png);
  // PNG loses nothing, so every byte must match. JPEG does not keep exact values, so the checks
  // below allow a margin on one pixel of each kind.
  EXPECT_EQ(png->rgba, image.rgba);

  ASSERT_TRUE(ImageFile::Save(image, (dir / "checker.jpg").string(), ImageFile::Format::Jpeg));
  auto jpeg = Image::LoadPng((dir / "checker.jpg").string());
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(jpeg->width, 64);
  EXPECT_GT(jpeg->At(0, 0).r, 0.9f);
  EXPECT_LT(jpeg->At(9, 1).r, 0.1f);
}

// A device that takes no bytes stands for a full disk: every format must report it.
TEST(ImageFile, AFullDiskIsAFailure) {
  ASSERT_TRUE(fs::exists("/dev/full"));
  for (ImageFile::Format format : {ImageFile::Format::Png, ImageFile::Format::Jpeg}) {
    Log::Capture log;
    EXPECT_FALSE(ImageFile::Save(Checker(), "/dev/full", format));
    EXPECT_TRUE(log.Contains("cannot save /dev/full: No space left on device")) << static_cast<int>(format);
  }
  EXPECT_FALSE(Checker().SavePng("/dev/full"));
  // A failed save must not remove its target while cleaning up.
  EXPECT_TRUE(fs::exists("/dev/full"));
}

TEST(ImageFile, NothingToWriteOrNowhereToWriteIsAFailure) {
  Log::Capture log;
  // An image without pixels is refused before the file is created.
  EXPECT_FALSE(ImageFile::Save(Image(), "/tmp/never-written.png", ImageFile::Format::Png));
  EXPECT_TRUE(log.Contains("nothing to save"));
  EXPECT_FALSE(fs::exists("/tmp/never-written.png"));
  // Save does not create missing folders.
  EXPECT_FALSE(ImageFile::Save(Checker(), "/nonexistent-folder/a.png", ImageFile::Format::Png));
  EXPECT_TRUE(log.Contains("cannot save /nonexistent-folder/a.png: No such file or directory"));
}

}  // namespace
}  // namespace engine
