/*
 * Builds the unused edit screen by name and checks which of its controls have an effect and how
 * its layers slide. The first test compares frame positions and the count of button sounds around
 * each press; the second reads positions at set times after ShowInit, ShowInvoke and Hide. The
 * frame starts inactive, so both tests switch it on before they use it.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "online/dormant/OnlineDormantSetup.h"
#include "online/dormant/OnlineEdit.h"
#include "online/select/OnlineSelectList.h"
#include "support/ButtonPress.h"
#include "tests/online/dormant/DormantFixture.h"

namespace online_testing {
namespace {

using Kind = engine::RecordingAudioBackend::Kind;

class OnlineEditTest : public DormantFixture {
 protected:
  // The count covers all plays recorded so far, so a test compares it with an earlier count and
  // not with zero.
  int Sounds() {
    return program->engine().GetSystem<engine::AudioSystem>()->recording()->CountOf(Kind::Play, "BUTTON_COMMON");
  }
  static void Press(OnlineEdit& edit, const std::string& path) {
    // A failed assertion here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(testing_support::ClickButton(edit.gameObject().FindChild(path))) << path;
  }
  // The first four places are local, but the marker's is in world space because it is later
  // compared with a cell's world position.
  static std::array<engine::Vector3, 5> Places(OnlineEdit& edit) {
    return {edit.textFrame->transform().localPosition(), edit.eraserFrame->transform().localPosition(),
            edit.selectFrame->transform().localPosition(), edit.buttonFrame->transform().localPosition(),
            edit.selectobj->transform().position()};
  }
};

TEST_F(OnlineEditTest, ItsButtonsChangeNothingAndOnlyThePageButtonsSound) {
  OnlineEdit& edit = Build<OnlineEdit>(OnlineDormantSetup::EDIT_TEMPLATE);
  EXPECT_FALSE(edit.Frame->activeSelf()) << "nothing opens it";
  edit.Frame->SetActive(true);
  Step();
  const auto before = Places(edit);
  const int sounds = Sounds();
  int expected = sounds;
  struct Case {
    const char* button;
    bool sound;
  };
  for (const Case& c : {Case{"ArrowRightBtn", true}, Case{"ArrowRight2Btn", true}, Case{"ArrowLeftBtn", true},
                        Case{"ArrowLeft2Btn", true}, Case{"ReturnBtn", false}, Case{"SelectBtn", false},
                        Case{"ChangeBtn", false}}) {
    Press(edit, std::string("Frame/ButtonFrame/") + c.button);
    // A slide started by the press would have moved something by the time the places are compared.
    Seconds(0.5f);
    expected += c.sound ? 1 : 0;
    EXPECT_EQ(edit.page, 0) << c.button;
    EXPECT_EQ(Places(edit), before) << c.button;
    EXPECT_EQ(Sounds(), expected) << c.button;
    EXPECT_TRUE(edit.Frame->activeSelf()) << c.button;
  }
  Press(edit, "Frame/EraserFrame/Cell5");
  Step();
  const engine::Vector3 cell = edit.onlineSelectList[5]->transform().position();
  EXPECT_FLOAT_EQ(edit.selectobj->transform().position().x, cell.x) << "a cell moves the marker over it";
  EXPECT_FLOAT_EQ(edit.selectobj->transform().position().y, cell.y);
  // The marker takes x and y from the cell but keeps its own depth.
  EXPECT_FLOAT_EQ(edit.selectobj->transform().position().z, before[4].z);
}

TEST_F(OnlineEditTest, ItsSlidesAreTheRacketLayers) {
  OnlineEdit& edit = Build<OnlineEdit>(OnlineDormantSetup::EDIT_TEMPLATE);
  edit.Frame->SetActive(true);
  edit.ShowInit();
  EXPECT_FLOAT_EQ(edit.eraserFrame->transform().localPosition().y, 640.0f);
  edit.ShowInvoke();
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(edit.eraserFrame->transform().localPosition().y, 0.0f);
  // The argument is the time until the frame is switched off: at 0.5 s the buttons are already out
  // but the frame is still active, and at 0.7 s it is not.
  edit.Hide(0.6f);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(edit.buttonFrame->transform().localPosition().y, -300.0f);
  EXPECT_TRUE(edit.Frame->activeSelf());
  Seconds(0.2f);
  EXPECT_FALSE(edit.Frame->activeSelf());
}

}  // namespace
}  // namespace online_testing
