/*
 * Checks the title's news dialogs and the announcements that hand out points until a given date.
 * The fixture plays the login calendar to its end, then the tests build dialogs from templates
 * under the title or ask TitleAnnouncements to show them. Dialogs share the scene manager's layer
 * list, so whether a click or the back key acts depends on what lies on top and on whether the
 * opening has finished.
 */
#include "title/news/SmudgleCollaboDialog.h"

#include <gtest/gtest.h>

#include "engine/device/RecordingUrlOpener.h"
#include "framework/core/Define.h"
#include "framework/dialogs/DM.h"
#include "tests/title/TitleFixture.h"
#include "title/news/PresentDialog.h"
#include "data/save/GameSaveData.h"
#include "title/news/TitleAnnouncements.h"

namespace {

using title_testing::TitleFixture;

class NewsDialogTest : public TitleFixture {
 protected:
  void SetUp() override {
    TitleFixture::SetUp();
    Start();
    FinishCalendar();
  }
  template <class T>
  T* Build(const char* name) {
    engine::GameObject* built = program->engine().templates().Instantiate(name, &Title().gameObject());
    Step();
    return built->GetComponent<T>();
  }
  void BackKey() {
    program->input().PressKey(engine::KeyCode::Escape);
    Step();
    // The release gets a frame of its own, so that a second call counts as a new press and not as
    // a key still held.
    program->input().ReleaseKey(engine::KeyCode::Escape);
    Step();
  }
};

TEST_F(NewsDialogTest, TheBackKeyWaitsForTheOpeningThenClosesAndPopsTheLayer) {
  // Set before the dialog is built, because its two texts are made from this name. Ids other than
  // 43 give an empty name, which would show a wrong lookup.
  TitleHooks::Get().appName = [](int app) { return app == 43 ? std::string("フィズモット") : std::string(); };
  auto* dialog = Build<SmudgleCollaboDialog>("FizzmotReleaseDialog");
  EXPECT_EQ(dialog->appName[0]->text(), "「フィズモット」");
  EXPECT_EQ(dialog->appName[1]->text(), "フィズモットで遊んでみてね！");
  EXPECT_TRUE(dialog->directionalLight->activeSelf());
  // Counted with the dialog open, so its closing must leave exactly one layer fewer.
  size_t layers = Manager().GetLayerCloseList().size();
  BackKey();
  EXPECT_TRUE(dialog->IsOpen()) << "the back key acted during the opening";
  Seconds(0.5f);
  BackKey();
  Seconds(0.6f);
  EXPECT_FALSE(dialog->IsOpen());
  EXPECT_FALSE(dialog->directionalLight->activeSelf());
  EXPECT_EQ(Manager().GetLayerCloseList().size(), layers - 1);
}

TEST_F(NewsDialogTest, UnderAnotherLayerOnlyThePresentStoreButtonActs) {
  TitleHooks::Get().appUrl = [](int) { return std::string("https://example.com/app"); };
  auto* release = Build<SmudgleCollaboDialog>("OrbiskReleaseDialog");
  auto* present = Build<PresentDialog>("2022SummerDialog");
  Seconds(0.6f);
  auto* opener = dynamic_cast<engine::RecordingUrlOpener*>(&engine::DeviceServices::Current().urlOpener());
  opener->Clear();
  // The present dialog was built later and lies above this one, so the click opens no address.
  release->ClickDLApp();
  EXPECT_TRUE(opener->opened().empty());
  present->ClickOpenStore();
  EXPECT_EQ(opener->last(), Define::URL_ANDROID_STORE());
  EXPECT_EQ(Int("SAVE_REVIEW_FLG26"), 1);
}

TEST_F(NewsDialogTest, ADateBoundedAnnouncementIsTestedOncePerInstallation) {
  int before = GameSaveData::GetHavePoint();
  Title().Announcements().ShowWorrelReleaseDialog();
  EXPECT_EQ(GameSaveData::GetHavePoint(), before) << "shown after its date";
  // The key is written even though the date had passed and nothing was granted. That is why
  // turning the clock back to 2020 below does not bring this announcement back.
  EXPECT_EQ(Int("PREF_WORREL_RELEASE"), 1);
  server.clock = engine::DateTime(2020, 1, 1);
  Title().Announcements().ShowTirrakReleaseDialog();
  Title().Announcements().ShowWorrelReleaseDialog();
  EXPECT_EQ(GameSaveData::GetHavePoint(), before) << "Tirrak's date passed; Worrel was already tested";
  Title().Announcements().ShowZenthorReleaseDialog();
  EXPECT_EQ(GameSaveData::GetHavePoint(), before + 2000);
  EXPECT_NE(Find("ZenthorReleaseDialog"), nullptr);
  server.flags = {1, 2};
  Title().Announcements().Show2021NewYear();
  // The 7000 is the 2000 granted just before plus 5000 from this announcement.
  EXPECT_EQ(GameSaveData::GetHavePoint(), before + 7000);
  EXPECT_FALSE(TitleAnnouncements::IsApology(3));
  TitleAnnouncements::SetApology(3);
  EXPECT_TRUE(TitleAnnouncements::IsApology(3));
}

}  // namespace
