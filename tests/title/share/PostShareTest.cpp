/*
 * Checks what sharing hands to the device and how the game reacts to the answers. Recording and
 * scripted device services stand in for the real ones, so the tests can read the links, posts and
 * files that were produced, or choose when a permission answer arrives. The text test needs no
 * program, while the others run on a started title screen because they step frames, create objects
 * or open dialogs.
 */
#include "title/share/PostShare.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "engine/device/RecordingUrlOpener.h"
#include "engine/device/ScriptedStoragePermission.h"
#include "framework/core/Define.h"
#include "framework/dialogs/DM.h"
#include "tests/title/TitleFixture.h"
#include "title/share/PermissionsCheck.h"
#include "title/share/ScreenShotManager.h"
#include "title/share/Twitter.h"

namespace {

using title_testing::TitleFixture;

TEST(PostShareText, TheLineLinkCarriesThePercentEncodedText) {
  // Reserved characters become their hex codes and the tilde stays as it is. The last character is
  // three bytes in UTF-8, so it yields three escapes.
  EXPECT_EQ(PostShare::EscapeDataString("a b&c=~机"), "a%20b%26c%3D~%E6%9C%BA");
  EXPECT_EQ(PostShare::ShareText(""), Define::SHARE_TEXT() + Define::URL_ANDROID_STORE());
  // A message gets a line break after it, while the empty message above adds neither text nor an
  // empty line.
  EXPECT_EQ(PostShare::ShareText("abc"), Define::SHARE_TEXT() + "abc\n" + Define::URL_ANDROID_STORE());
  EXPECT_EQ(PostShare::LineUrl(""),
            "https://line.me/R/msg/text/?" + PostShare::EscapeDataString(PostShare::ShareText("")));
}

// Throws on a social post, to drive the path on which Twitter::Post has to return false and open a
// dialog.
class FailingShareSheet : public engine::ShareSheet {
 public:
  void Share(const engine::ShareContent&) override {}
  void PostToSocial(const engine::ShareContent&) override { throw std::runtime_error("no app"); }
};

class ShareTest : public TitleFixture {
 protected:
  void SetUp() override {
    TitleFixture::SetUp();
    Start();
  }
};

TEST_F(ShareTest, PostsGoToTheDeviceAndAFailureIsToldNotCrashed) {
  PostShare::ToLINE("");
  auto* opener = dynamic_cast<engine::RecordingUrlOpener*>(&engine::DeviceServices::Current().urlOpener());
  ASSERT_NE(opener, nullptr);
  EXPECT_EQ(opener->last(), PostShare::LineUrl(""));
  PostShare::ToTwitter("", "");
  ASSERT_EQ(shares->posts().size(), 1u);
  EXPECT_EQ(shares->posts()[0], (engine::ShareContent{PostShare::ShareText(""), "", ""}));
  // Replaces the recording sheet, so what was posted to that one is checked before this line.
  engine::DeviceServices::Current().Install(std::make_unique<FailingShareSheet>());
  Seconds(4.5f);
  EXPECT_FALSE(Twitter::Post("x", "", ""));
  Seconds(0.6f);
  EXPECT_TRUE(DM::Instance()->IsOpen());
}

TEST_F(ShareTest, ThePermissionCountsAsGrantedOnlyOnTrueAndGivesUpWithoutAnAnswer) {
  auto* check = engine::GameObject::Create("PermissionsCheck")->AddComponent<PermissionsCheck>();
  // Only the exact text "true" grants. "yes" is refused like "false", and the first round's grant
  // must not survive into the later ones.
  for (auto [answer, granted] : {std::pair{"true", true}, std::pair{"false", false}, std::pair{"yes", false}}) {
    check->OnRequestPermissions(answer);
    EXPECT_EQ(check->IsPermit(), granted) << answer;
  }
  // The services own the installed object. The returned pointer is kept only to send the answers
  // by hand.
  auto* permission = engine::DeviceServices::Current().Install(std::make_unique<engine::ScriptedStoragePermission>());
  check->CheckPermissionContacts();
  EXPECT_TRUE(check->IsCheckWait());
  permission->Reply(true);
  Step();
  EXPECT_TRUE(check->IsPermit());
  EXPECT_FALSE(check->IsCheckWait());
  // The second check starts after a granted one and gets no answer. When the timeout has run out,
  // waiting must end and the old grant must be gone.
  check->CheckPermissionContacts();
  Seconds(PermissionsCheck::kAnswerTimeout + 0.5f);
  EXPECT_FALSE(check->IsCheckWait());
  EXPECT_FALSE(check->IsPermit());
  permission->Reply(true);
  EXPECT_FALSE(check->IsPermit()) << "a late answer to a check given up counted";
}

TEST_F(ShareTest, AnAnswerArrivingAfterTheCheckIsGoneIsDropped) {
  auto* object = engine::GameObject::Create("PermissionsCheck");
  auto* check = object->AddComponent<PermissionsCheck>();
  auto* permission = engine::DeviceServices::Current().Install(std::make_unique<engine::ScriptedStoragePermission>());
  check->CheckPermissionContacts();
  object->engine().Destroy(check);
  // The frame between Destroy and the reply makes the answer arrive when its receiver no longer
  // exists.
  Step();
  permission->Reply(true);
  EXPECT_EQ(permission->requestCount(), 1);
}

TEST_F(ShareTest, EachCaptureLandsInThePicturesFolderUnderItsOwnName) {
  auto* manager = engine::GameObject::Create("ScreenShotManager")->AddComponent<ScreenShotManager>();
  // The [count] mark is replaced by a running number from 0. The capture called "named" uses up no
  // number, so the third one becomes shot_1, saved as a jpg by default.
  manager->saveName = "shot_[count]";
  Step();
  manager->ScreenShot({}, {}, 0, 0, 200, -1, "", ScreenShotManager::IMAGE_FORMAT_TYPE::PNG);
  Step(4);
  manager->ScreenShot({}, {}, 0, 0, 0, 0, "named", ScreenShotManager::IMAGE_FORMAT_TYPE::PNG);
  Step(4);
  manager->ScreenShot();
  Step(4);
  EXPECT_TRUE(std::filesystem::exists(dir / "pictures" / "shot_0.png"));
  EXPECT_TRUE(std::filesystem::exists(dir / "pictures" / "named.png"));
  EXPECT_TRUE(std::filesystem::exists(dir / "pictures" / "shot_1.jpg"));
  EXPECT_EQ(manager->ScreenShotTex().width, 750);
  manager->screenShotSpriteAnchor = engine::GameObject::Create("PreviewAnchor");
  manager->ShowScreenShot(true);
  EXPECT_TRUE(manager->IsActive());
  // This click comes straight after the panel is shown and must do nothing. The same click 2.6
  // seconds later shares the latest file and closes the panel.
  manager->ClickScreenShotYesButton();
  EXPECT_TRUE(shares->shares().empty()) << "the share button acted during the entrance";
  Seconds(2.6f);
  manager->ClickScreenShotYesButton();
  ASSERT_EQ(shares->shares().size(), 1u);
  EXPECT_EQ(shares->shares()[0].imagePath, (dir / "pictures" / "shot_1.jpg").string());
  EXPECT_FALSE(manager->IsActive());
}

}  // namespace
