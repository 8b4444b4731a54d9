/*
 * Checks the sound panel and the options dialog on the title: when their toggles accept a press,
 * which preference each one writes and what the buttons show afterwards. The panel ignores toggles
 * until its slide-in is complete. The options dialog is gone once closed, and a new one takes its
 * state from the stored values. The tests therefore read both the raw keys and the visible state.
 */
#include "title/options/SoundManager.h"

#include <gtest/gtest.h>

#include "data/save/GameSaveData.h"
#include "framework/audio/AudioManager.h"
#include "tests/title/TitleFixture.h"
#include "title/options/OptionButton.h"
#include "title/options/OptionDialog.h"
#include "title/screen/TutorialStartManager.h"

namespace {

using title_testing::TitleFixture;
using Scene = SceneManager::SceneType;

class SoundPanelTest : public TitleFixture {
 protected:
  void SetUp() override {
    TitleFixture::SetUp();
    Start();
    FinishCalendar();
    // The first start used up today's stamp, so this one has no calendar to play and the menu is
    // free after a second.
    Start();
    Seconds(1.0f);
  }
  SoundManager& Panel() { return *Title().soundManager; }
};

TEST_F(SoundPanelTest, TogglesActOnlyOnceOpenAndStoreTheirKeys) {
  Press("SoundManager/SoundBtn");
  ASSERT_TRUE(Panel().IsOpen());
  Panel().ClickSeBtn();
  // The default of 1 means that a toggle never stored counts as on, so an ignored press also reads
  // as 1.
  EXPECT_EQ(engine::PreferenceStore::Current().GetInt("PREF_SE_FLG", 1), 1) << "a toggle acted during the slide-in";
  Seconds(0.4f);
  ASSERT_TRUE(Panel().IsOpenComplete());
  struct Case {
    const char* button;
    const char* key;
  };
  for (Case c : {Case{"SoundManager/ConfigBtn0", "PREF_BGM_FLG"}, Case{"SoundManager/ConfigBtn1", "PREF_VOICE_FLG"},
                 Case{"SoundManager/ConfigBtn2", "PREF_SE_FLG"}}) {
    Press(c.button);
    EXPECT_EQ(engine::PreferenceStore::Current().GetInt(c.key, 1), 0) << c.key;
    EXPECT_EQ(Find(c.button)->GetComponent<ButtonController>()->TextureName().ends_with("_off"), true) << c.button;
  }
  // The loop has switched all three toggles off, and the panel's own button now shows the off
  // texture as well.
  EXPECT_EQ(Panel().soundBtn->TextureName(), "btn_sound_off");
  Press("SoundManager/ConfigBtn0");
  EXPECT_EQ(Int("PREF_BGM_FLG"), 1);
  // Switching the music on again must also restart the menu track, not just store the key.
  EXPECT_TRUE(AudioManager::Instance()->IsBgmPlaying(AudioManager::BGM_INDEX::MENU));
  Press("SoundManager/SoundBtn");
  EXPECT_FALSE(Panel().IsOpen());
}

TEST_F(SoundPanelTest, ATapElsewhereClosesThePanel) {
  Press("SoundManager/SoundBtn");
  Seconds(0.5f);
  Tap(program_testing::ScreenPoint(0, -600));
  EXPECT_FALSE(Panel().IsOpen());
}

TEST_F(SoundPanelTest, TheOptionsDialogStoresEachToggleAndIsBuiltAfreshAtEveryOpening) {
  OptionButton& button = *Title().option;
  button.OpenDialog();
  Seconds(0.6f);
  OptionDialog* dialog = button.Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->tutorial->activeSelf()) << "on the title the tutorial button shows";
  // The starting value is read instead of assumed, so the later checks compare with its opposite
  // whatever the default is.
  bool assist = GameSaveData::GetCharaControlAssist();
  dialog->ClickToggleButton(OptionDialog::ButtonType::charaControl);
  dialog->ClickToggleButton(OptionDialog::ButtonType::voice);
  EXPECT_EQ(GameSaveData::GetCharaControlAssist(), !assist);
  EXPECT_EQ(Int("PREF_VOICE_FLG"), 0);
  EXPECT_EQ(dialog->voiceButton->TextureName(), OptionDialog::PAD_OFF);
  dialog->ClickCloseBtn();
  Seconds(0.6f);
  // The old dialog has to be gone here, otherwise the states read after reopening could come from
  // memory and not from the store.
  EXPECT_EQ(button.Dialog(), nullptr);
  button.OpenDialog();
  Seconds(0.6f);
  ASSERT_NE(button.Dialog(), nullptr);
  EXPECT_FALSE(button.Dialog()->ToggleState(OptionDialog::ButtonType::voice));
  EXPECT_EQ(button.Dialog()->ToggleState(OptionDialog::ButtonType::charaControl), !assist);
  button.Dialog()->ClickTutorial();
  EXPECT_TRUE(StepUntil([this] { return Manager().GetNowScene() == Scene::TUTORIAL; }));
}

TEST_F(SoundPanelTest, TheOptionsButtonIgnoresPressesDuringAFade) {
  Manager().NextScene(Scene::GACHA);
  // One frame after the scene change is requested the fade is under way, so the press must build
  // nothing.
  Step();
  Title().option->OpenDialog();
  EXPECT_EQ(Title().option->Dialog(), nullptr);
}

}  // namespace
