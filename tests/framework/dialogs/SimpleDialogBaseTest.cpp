/*
 * Checks the shared open and close behaviour of a pop-up on a hand-built one, with a paused game
 * throughout. Open pushes a layer entry and starts the scale and fade; buttons work only once that
 * has finished and while the pop-up is on top of the stack. Closing runs the animation backwards,
 * pops the entry and then calls OnCloseComplete.
 */
#include "framework/dialogs/SimpleDialogBase.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/dialogs/DMFixture.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/Sprite.h"
#include "engine/tween/TweenSystem.h"

namespace {

using framework_testing::DMFixture;

// A pop-up as the screens build them: a dimmed background and a panel, both hidden at first.
class SimpleDialogBaseTest : public DMFixture {
 protected:
  void SetUp() override {
    DMFixture::SetUp();
    engine::TweenSystem::Of(engine_);
    auto* root = engine::GameObject::Create("Popup");
    popup = root->AddComponent<SimpleDialogBase>();
    auto* back = engine::GameObject::Create("Back", root);
    back->AddComponent<engine::Sprite>()->SetColor({0, 0, 0, 1});
    popup->backGround = back->AddComponent<SpriteController>();
    back->SetActive(false);
    auto* panel = engine::GameObject::Create("Panel", root);
    panel->SetActive(false);
    popup->SetDialog(panel);
    // Stores the stack size at the moment of the callback, so one vector tells both how many
    // closings finished and whether the entry was already popped.
    popup->OnCloseComplete = [this] { closedWithStack.push_back(StackSize()); };
    // Everything runs while the game is paused: the pop-up works on unscaled time.
    StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::GAME);
  }
  float BackAlpha() { return popup->backGround->ColorA(); }
  float PanelScale() { return popup->GetDialog()->transform().localScale().x; }

  SimpleDialogBase* popup = nullptr;
  std::vector<std::size_t> closedWithStack;
};

// Frames are 1/60 s: the checks fall at 8 frames (0.13 s), 16 and 32, either side of the fade's
// end at 0.25 s and the scale's at 0.5 s.
TEST_F(SimpleDialogBaseTest, OpensOverHalfASecondWithTheBackgroundAtHalfAlphaAfterAQuarter) {
  const std::size_t before = StackSize();
  int opened = 0;
  popup->OnOpenComplete = [&] { ++opened; };
  popup->Open();
  EXPECT_EQ(StackSize(), before + 1);
  EXPECT_TRUE(popup->IsOpen());
  EXPECT_TRUE(popup->IsDialogAnimation());
  EXPECT_FALSE(popup->IsBtnActive());
  Step(8);
  EXPECT_GT(BackAlpha(), 0.0f);
  EXPECT_LT(BackAlpha(), 0.5f);
  Step(8);  // 0.27 s
  EXPECT_FLOAT_EQ(BackAlpha(), 0.5f);
  EXPECT_GT(PanelScale(), 1.0f) << "the ease-out-back overshoots before it settles";
  EXPECT_EQ(opened, 0);
  Step(16);  // 0.53 s
  EXPECT_FLOAT_EQ(PanelScale(), 1.0f);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(popup->IsBtnActive());
}

TEST_F(SimpleDialogBaseTest, ClosingTakesTheFullHalfSecondAndPopsBeforeTheCallback) {
  const std::size_t before = StackSize();
  popup->Open();
  Step(35);
  popup->ClickReturnButton();
  EXPECT_TRUE(popup->IsDialogAnimation());
  Step(24);  // 0.4 s
  // At 0.4 s the background is still visible, so the closing fade is not cut to the quarter second
  // of the opening one.
  EXPECT_GT(BackAlpha(), 0.0f);
  EXPECT_LT(PanelScale(), 1.0f);
  EXPECT_TRUE(closedWithStack.empty());
  Step(8);
  EXPECT_EQ(closedWithStack, (std::vector<std::size_t>{before}));
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_FALSE(popup->backGround->gameObject().activeSelf());
}

TEST_F(SimpleDialogBaseTest, TheBackKeyClosesOnlyWhenOpenAndOnTop) {
  popup->Open();
  PressBackKey();  // during the opening: nothing
  EXPECT_TRUE(closedWithStack.empty());
  Step(35);
  // Another dialog above it: inert until that one has gone.
  Dialog().OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, "上のダイアログ", DM::PARAM_LIST::CALL_BACK,
                       DM::List({[] {}, [] {}})});
  Step(35);
  // The pop-up is open but covered, so its own return button must not start the closing.
  popup->ClickReturnButton();
  EXPECT_FALSE(popup->IsDialogAnimation());
  PressBackKey();  // goes to the message dialog
  Step(35);
  EXPECT_TRUE(popup->IsBtnActive());
  // The second press reaches the pop-up because the first was used up by the dialog above it;
  // hence exactly one closing at the end.
  PressBackKey();
  Step(35);
  EXPECT_EQ(closedWithStack.size(), 1u);
}

TEST_F(SimpleDialogBaseTest, OpeningAnOpenPopupDoesNothing) {
  const std::size_t before = StackSize();
  popup->Open();
  Step(35);
  popup->Open();
  // One entry more than before the first Open: the second call pushed nothing and, as the next
  // check shows, did not restart the animation.
  EXPECT_EQ(StackSize(), before + 1);
  EXPECT_FALSE(popup->IsDialogAnimation());
}

}  // namespace
