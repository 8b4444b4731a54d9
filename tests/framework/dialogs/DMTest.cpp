/*
 * Drives the message dialog through its whole life: a parameter list goes into OpenDialog, the box
 * grows, a tap or the back key picks a button, the box shrinks, and the callback runs once the
 * dialog's layer is off the stack. The tests step the engine by frames and read the state, the
 * buttons, the layer stack and the log at each stage. Opening and closing take half a second each,
 * so waits of 0.6 s carry the dialog past one of them. Other tests cover refused or odd
 * parameters, layout, and screen changes or other layers that cut in.
 */
#include "framework/dialogs/DM.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/dialogs/DMFixture.h"
#include "engine/core/Log.h"

namespace {

using framework_testing::DMFixture;
using State = DM::DIALOG_STATE;
using P = DM::PARAM_LIST;

class DMTest : public DMFixture {};

// With no BUTTON_TEXT the labels follow from the number of callbacks, and two give はい and いいえ. The
// back key then acts as a press of button 1, so the harmless answer belongs second in the list.
TEST_F(DMTest, TwoCallbacksWithoutLabelsGiveYesAndNoAndTheBackKeyPressesNo) {
  std::vector<std::string> ran;
  const std::size_t before = StackSize();
  Dialog().OpenDialog({P::DIALOG_TEXT, "セーブしますか？", P::CALL_BACK,
                       DM::List({[&] { ran.push_back("yes"); }, [&] { ran.push_back("no"); }})});
  EXPECT_EQ(Labels(), (std::vector<std::string>{"はい", "いいえ"}));
  EXPECT_EQ(Dialog().GetButtons()[0]->gameObject().name(), "DialogButton0");
  EXPECT_EQ(Dialog().GetButtons()[1]->gameObject().name(), "DialogButton1");
  EXPECT_FALSE(Dialog().GetWholeButton()->enabled());
  // The dialog puts one layer of its own on the stack when it opens and takes it off again when it
  // closes.
  EXPECT_EQ(StackSize(), before + 1);
  EXPECT_TRUE(Dialog().IsOpen());

  StepSeconds(0.6f);
  EXPECT_EQ(Dialog().GetDialogState(), State::OPEN);
  PressBackKey();
  EXPECT_EQ(Dialog().GetDialogState(), State::DEDUCTION);
  EXPECT_EQ(Dialog().GetClickButtonNo(), 1);
  EXPECT_TRUE(ran.empty()) << "callbacks wait for the box to close";
  StepSeconds(0.5f);
  EXPECT_EQ(Dialog().GetDialogState(), State::CLOSE);
  EXPECT_EQ(ran, (std::vector<std::string>{"no"}));
  EXPECT_EQ(StackSize(), before);
  // The row is thrown away with each closing, so pointers taken from GetButtons do not outlive it.
  EXPECT_TRUE(Dialog().GetButtons().empty());
  // The back key's own sound and the dialog's press sound.
  EXPECT_EQ(buttonSounds, 2);
}

TEST_F(DMTest, TappingAButtonRunsOnlyItsCallbackAfterTheLayerIsPopped) {
  std::vector<std::string> ran;
  const std::size_t before = StackSize();
  // The callback notes the stack size at the moment it runs. Getting the size from before the
  // opening shows that the layer was popped first, so a callback may push layers of its own.
  Dialog().OpenDialog({P::DIALOG_TEXT, "セーブしますか？", P::CALL_BACK,
                       DM::List({[&] { ran.push_back("yes " + std::to_string(StackSize())); },
                                 [&] { ran.push_back("no"); }})});
  StepSeconds(0.6f);
  Tap(ScreenPointOf(Dialog().GetButtons()[0]->gameObject()));
  StepSeconds(0.1f);
  EXPECT_EQ(Dialog().GetDialogState(), State::DEDUCTION);
  // A second press after the accepted one is refused.
  EXPECT_FALSE(Dialog().ClickButton(1));
  StepSeconds(0.5f);
  EXPECT_EQ(ran, (std::vector<std::string>{"yes " + std::to_string(before)}));
}

TEST_F(DMTest, AButtonKeepsTheNumberItWasGivenWhateverItsObjectIsCalled) {
  std::vector<std::string> ran;
  Dialog().OpenDialog({P::DIALOG_TEXT, "セーブしますか？", P::CALL_BACK,
                       DM::List({[&] { ran.push_back("yes"); }, [&] { ran.push_back("no"); }})});
  StepSeconds(0.6f);
  DMButton* second = Dialog().GetButtons()[1].get();
  EXPECT_EQ(second->GetButtonNo(), 1);
  // The second button takes the name of the first. If a press were resolved by object name, this
  // tap would run "yes".
  second->gameObject().SetName("DialogButton0");
  Tap(ScreenPointOf(second->gameObject()));
  StepSeconds(0.6f);
  EXPECT_EQ(ran, (std::vector<std::string>{"no"}));
}

TEST_F(DMTest, OneCallbackWithoutLabelsClosesOnATapAnywhereAndRunsIt) {
  int ran = 0;
  // A lone callback may be passed without a list. No row is built for it; the button that covers
  // the whole screen takes the press instead.
  Dialog().OpenDialog({P::DIALOG_TEXT, "通信に失敗しました", P::CALL_BACK, DMValue([&] { ++ran; })});
  EXPECT_TRUE(Dialog().GetButtons().empty());
  EXPECT_TRUE(Dialog().GetWholeButton()->enabled());
  StepSeconds(0.6f);
  Tap({40, 60});  // far from the box
  StepSeconds(0.7f);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(Dialog().GetDialogState(), State::CLOSE);

  Dialog().OpenDialog({P::DIALOG_TEXT, "もう一度", P::CALL_BACK, DMValue([&] { ++ran; })});
  StepSeconds(0.6f);
  PressBackKey();
  StepSeconds(0.6f);
  EXPECT_EQ(ran, 2) << "the back key presses the whole-screen button too";
}

TEST_F(DMTest, NonButtonWithThreeCallbacksClosesOnATapAndRunsAllInOrder) {
  std::vector<int> ran;
  // NON_BUTTON suppresses the row that several callbacks would otherwise get. The empty entry is
  // passed over, so four entries leave 1, 2, 3.
  Dialog().OpenDialog({P::DIALOG_TEXT, "お知らせ", P::NON_BUTTON, true, P::CALL_BACK,
                       DM::List({[&] { ran.push_back(1); }, DM::CallBack{}, [&] { ran.push_back(2); },
                                 [&] { ran.push_back(3); }})});
  EXPECT_TRUE(Dialog().GetButtons().empty());
  StepSeconds(0.6f);
  Tap({375, 1200});
  StepSeconds(0.7f);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(DMTest, OneLabelGivesOneCentredButton) {
  // Giving a label is enough to get a real button even for a single callback; compare the test
  // without labels, where the same callback gets none.
  Dialog().OpenDialog({P::DIALOG_TEXT, "報酬を受け取りました", P::BUTTON_TEXT, "OK", P::CALL_BACK, DMValue([] {})});
  ASSERT_EQ(Dialog().GetButtons().size(), 1u);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"OK"}));
  EXPECT_FLOAT_EQ(Dialog().GetButtons()[0]->transform().localPosition().x, 0.0f);
}

TEST_F(DMTest, ButtonsAreSpreadByTheRowFormula) {
  Dialog().OpenDialog({P::DIALOG_TEXT, "選んでください", P::BUTTON_TEXT, DM::List({"A", "B", "C"}), P::CALL_BACK,
                       DM::List({[] {}, [] {}, [] {}})});
  ASSERT_EQ(Dialog().GetButtons().size(), 3u);
  const float W = Dialog().GetDialog()->DimensionsX();
  const float w = Dialog().GetButtons()[0]->GetWidth();
  // W is the width of the box, w that of a button and d the distance between neighbours. With W =
  // 600 and w = 200, say, d = (600 + 200 * 0.42 * 3) / 4 = 213, so the three buttons stand at
  // -213, 0 and 213.
  const float d = (W + w * (3 * 1.4f * 0.1f) * 3) / 4;
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(Dialog().GetButtons()[i]->transform().localPosition().x, -d + d * i, 1e-3f);
  }
}

TEST_F(DMTest, ButtonLabelSizesFollowTheLabel) {
  Dialog().OpenDialog({P::DIALOG_TEXT, "どこへ行きますか？", P::BUTTON_CHAR_SIZE, 320, P::BUTTON_TEXT,
                       DM::List({"全国遠征へ", "トーナメント", "やめる"}), P::CALL_BACK,
                       DM::List({[] {}, [] {}, [] {}})});
  ASSERT_EQ(Dialog().GetButtons().size(), 3u);
  // The requested 320 holds for the three characters of the last label, while the one with five
  // drops to 300 and the one with six to 280.
  EXPECT_EQ(Dialog().GetButtons()[0]->GetCharSize(), 300.0f);
  EXPECT_EQ(Dialog().GetButtons()[1]->GetCharSize(), 280.0f);
  EXPECT_EQ(Dialog().GetButtons()[2]->GetCharSize(), 320.0f);
  EXPECT_GT(Dialog().GetButtons()[2]->Label()->fontSize(), Dialog().GetButtons()[1]->Label()->fontSize());

  // CHANGE_SCENE closes at once, without the shrinking, so the dialog can be opened again in the
  // same frame. The size asked for above must not carry over to the next opening.
  Dialog().DialogClose(SceneManager::LayerCloseType::CHANGE_SCENE);
  Dialog().OpenDialog({P::DIALOG_TEXT, "確認", P::CALL_BACK, DM::List({[] {}, [] {}})});
  EXPECT_EQ(Dialog().GetButtons()[0]->GetCharSize(), DMButton::DEF_CHAR_SIZE);
}

TEST_F(DMTest, OddArgumentCountIsRefusedWithTheHashError) {
  engine::Log::Capture log;
  const std::size_t before = StackSize();
  // Three arguments leave CALL_BACK without a value. The call is refused before it changes
  // anything: no box, no touch block and no new layer.
  Dialog().OpenDialog({P::DIALOG_TEXT, "テキスト", P::CALL_BACK});
  EXPECT_TRUE(log.Contains("Tween Error: Hash requires an even number of arguments!"));
  EXPECT_FALSE(Dialog().GetDialog()->gameObject().activeSelf());
  EXPECT_FALSE(Dialog().GetTouchBlock()->gameObject().activeSelf());
  EXPECT_EQ(StackSize(), before);
}

TEST_F(DMTest, AScreenChangeRemovesTheDialogWithoutAnyCallback) {
  int ran = 0;
  Dialog().OpenDialog({P::DIALOG_TEXT, "タイトルに戻りますか？", P::CALL_BACK, DM::List({[&] { ++ran; }, [&] { ++ran; }})});
  StepSeconds(0.6f);
  // Pressed, then the screen changes (without the loading picture, so the build comes at
  // full cover after 0.3 s) while the box still shrinks.
  ASSERT_TRUE(Dialog().ClickButton(0));
  Manager().NextScene(SceneManager::SceneType::GAME_SETTING, SceneManager::FadeType::OUT, true);
  FinishChange();
  // Long enough for the rest of the shrinking, so a callback or pop that was still pending would
  // have shown itself by now.
  StepSeconds(1.0f);
  EXPECT_EQ(ran, 0);
  EXPECT_FALSE(Dialog().GetDialog()->gameObject().activeSelf());
  EXPECT_TRUE(Dialog().GetButtons().empty());
  // The new screen's layer is still there and on top.
  ASSERT_FALSE(Manager().GetLayerCloseList().empty());
  // A layer entry is known by its object and method together, so this comparison would find the
  // dialog's own entry if it were still on top.
  EXPECT_FALSE(Manager().GetNowLayerCloseCallBack() == SceneManager::LayerClose(&Dialog(), &DM::OtherClose));
  // Measured again after the change, to catch a late pop by the dialog that would take away the
  // new screen's layer.
  const std::size_t stack = StackSize();
  StepSeconds(0.5f);
  EXPECT_EQ(StackSize(), stack);
}

TEST_F(DMTest, OpeningWhileOpenOnTopIsIgnored) {
  engine::Log::Capture log;
  Dialog().OpenDialog({P::DIALOG_TEXT, "一つ目", P::CALL_BACK, DM::List({[] {}, [] {}})});
  const std::size_t stack = StackSize();
  // Three callbacks here against two before: the old text and two buttons afterwards show that
  // nothing of this call was taken over.
  Dialog().OpenDialog({P::DIALOG_TEXT, "二つ目", P::CALL_BACK, DM::List({[] {}, [] {}, [] {}})});
  EXPECT_TRUE(log.Contains("ダイアログがActive状態"));
  EXPECT_EQ(Dialog().GetDialogText()->text(), "一つ目");
  EXPECT_EQ(Dialog().GetButtons().size(), 2u);
  EXPECT_EQ(StackSize(), stack);
}

// Another layer above the open dialog: the dialog is rebuilt with one row and one entry.
class LayerAbove : public engine::Component {
 public:
  // Empty, because the entry merely has to lie on the stack above the dialog.
  void LayerEnd(SceneManager::LayerCloseType) {}
};

TEST_F(DMTest, ReopeningUnderAnotherLayerRebuildsInPlaceAndKeepsOneEntry) {
  int second = 0;
  Dialog().OpenDialog({P::DIALOG_TEXT, "一つ目", P::CALL_BACK, DM::List({[] {}, [] {}})});
  const std::size_t stack = StackSize();
  auto* above = engine::GameObject::Create("Above")->AddComponent<LayerAbove>();
  // Pushed after the dialog's entry and so on top of it. Without this layer the next OpenDialog
  // would be ignored, as in the test above.
  Manager().AddNowLayerCloseCallBack(SceneManager::LayerClose(above, &LayerAbove::LayerEnd));
  Dialog().OpenDialog({P::DIALOG_TEXT, "二つ目", P::CALL_BACK, DM::List({[&] { ++second; }, [] {}, [] {}})});
  Step();
  EXPECT_EQ(Dialog().GetDialogText()->text(), "二つ目");
  EXPECT_EQ(Dialog().GetButtons().size(), 3u);
  // Three children and not five: the first row has left the anchor itself, not just the list that
  // GetButtons returns.
  EXPECT_EQ(engine::GameObject::Find("DM/Dialog/ButtonAnchor")->ChildCount(), 3u);
  // The extra entry is the layer above; the rebuilt dialog goes on using the one it had.
  EXPECT_EQ(StackSize(), stack + 1);
  // Inert until the layer above goes.
  StepSeconds(0.6f);
  EXPECT_FALSE(Dialog().ClickButton(0));
  // Takes the upper layer off the stack. The dialog is on top again, and the press that was
  // refused a moment ago is accepted.
  Manager().CloseComplete();
  ASSERT_TRUE(Dialog().ClickButton(0));
  StepSeconds(0.6f);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(StackSize(), stack - 1);
}

TEST_F(DMTest, LabelsWithoutCallbacksStillGiveButtonsAndTheBackKeyIsSafe) {
  // The buttons have no callbacks behind them, so the press finds nothing to run, but it still has
  // to close the box and pop its layer.
  Dialog().OpenDialog({P::DIALOG_TEXT, "お知らせ", P::BUTTON_TEXT, DM::List({"とじる", "もどる"})});
  EXPECT_EQ(Labels(), (std::vector<std::string>{"とじる", "もどる"}));
  const std::size_t stack = StackSize();
  StepSeconds(0.6f);
  PressBackKey();
  StepSeconds(0.6f);
  EXPECT_EQ(Dialog().GetDialogState(), State::CLOSE);
  EXPECT_EQ(StackSize(), stack - 1);
}

TEST_F(DMTest, ScaleFollowsTheBackCurvesOnUnscaledTime) {
  // The pause brings the time scale to 0. An animation on scaled time would leave the box at size
  // 0 for good.
  StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::GAME);
  ASSERT_EQ(engine::Time::TimeScale(), 0.0f);
  Dialog().OpenDialog({P::DIALOG_TEXT, "一時停止中", P::CALL_BACK, DM::List({[] {}, [] {}})});
  engine::Transform& box = Dialog().GetDialog()->transform();
  EXPECT_EQ(box.localScale().x, 0.0f);
  Step(15);  // 0.25 s: u = -0.5
  // 0.25 s is half of the opening, and u = 0.5 - 1. The curve gives 0.25 * (2.70158 * -0.5 +
  // 1.70158) + 1 = 1.088, so the box overshoots its full size before it settles at 1.
  const float u = -0.5f, c = 1.70158f;
  EXPECT_NEAR(box.localScale().x, u * u * ((c + 1) * u + c) + 1, 1e-3f);
  EXPECT_NEAR(box.localScale().x, DM::easeOutBack(0, 1, 0.5f), 1e-3f);
  // With the 15 frames above this makes 31, one more than the 30 that fill half a second.
  Step(16);
  EXPECT_EQ(Dialog().GetDialogState(), State::OPEN);
  EXPECT_EQ(box.localScale().x, 1.0f);
  ASSERT_TRUE(Dialog().ClickButton(0));
  Step(15);
  // The closing runs the opposite curve and takes it from 1. Halfway, the back-in curve is still
  // below zero, so the box is a little larger than full size before it shrinks.
  EXPECT_NEAR(box.localScale().y, 1.0f - DM::easeInBack(0, 1, 0.5f), 1e-3f);
  Step(16);
  EXPECT_EQ(Dialog().GetDialogState(), State::CLOSE);
}

TEST_F(DMTest, BackdropDimsOnlyWithTheFadeFlag) {
  Dialog().OpenDialog({P::DIALOG_TEXT, "暗くする", P::SHOW_BACK_FADE, true, P::CALL_BACK, DMValue([] {})});
  // The alpha is 100 / 255.
  EXPECT_FLOAT_EQ(Dialog().GetTouchBlock()->ColorA(), 0.39215687f);
  Dialog().DialogClose(SceneManager::LayerCloseType::CHANGE_SCENE);
  // Opened without the flag, the backdrop must go back to clear and not keep the alpha of the
  // previous opening.
  Dialog().OpenDialog({P::DIALOG_TEXT, "そのまま", P::CALL_BACK, DMValue([] {})});
  EXPECT_FLOAT_EQ(Dialog().GetTouchBlock()->ColorA(), 0.0f);
}

TEST_F(DMTest, ParametersAreCleanedAndPositionGroupsOverrideInOrder) {
  // Keys come out in lower case whatever case they went in with, and both the int 100 and the
  // double 8.5 become float, so later lookups need just one spelling and one number type.
  DM::Table cleaned = DM::CleanArgs(DM::Hash({"POS_X", 100, "Char_Size", 8.5, "dialog_text", "x"}));
  ASSERT_TRUE(cleaned.count("pos_x"));
  EXPECT_NE(std::get_if<float>(&cleaned.at("pos_x").value()), nullptr);
  EXPECT_NE(std::get_if<float>(&cleaned.at("char_size").value()), nullptr);

  Dialog().OpenDialog({P::DIALOG_TEXT, "位置", P::POS, engine::Vector2{375, 900}, P::CALL_BACK, DMValue([] {})});
  // Positions count from the bottom-left of the 750 × 1334 design frame, while the local position
  // counts from its centre: 900 - 667 = 233. The collider gets the opposite offset, which keeps it
  // centred on the screen when the box moves.
  EXPECT_EQ(Dialog().GetDialog()->transform().localPosition(), (engine::Vector3{0, 233, 0}));
  EXPECT_EQ(Dialog().GetDialogColliderCenter(), (engine::Vector3{0, -233, 0}));
  Dialog().DialogClose(SceneManager::LayerCloseType::CHANGE_SCENE);
  // x is 475 - 375 = 100. Both POS_Y_L and POS_H set y, and POS_H prevails: 0.25 * 1334 - 667 =
  // -333.5.
  Dialog().OpenDialog({P::DIALOG_TEXT, "位置", P::POS_X, 475, P::POS_Y_L, -100, P::POS_H, 0.25f, P::CALL_BACK,
                       DMValue([] {})});
  EXPECT_EQ(Dialog().GetDialog()->transform().localPosition(), (engine::Vector3{100, 0.25f * 1334 - 667, 0}));
}

TEST_F(DMTest, WrongTypesAreLoggedAndIgnored) {
  engine::Log::Capture log;
  // A number where text belongs and text where a width belongs. Each value is logged and dropped
  // by itself, so the message stays empty.
  Dialog().OpenDialog({P::DIALOG_TEXT, 12, P::DIALOG_SIZE_W, "wide", P::CALL_BACK, DMValue([] {})});
  EXPECT_TRUE(log.Contains("型が違います : 12"));
  EXPECT_TRUE(log.Contains("型が違います : wide"));
  EXPECT_EQ(Dialog().GetDialogText()->text(), "");
}

TEST_F(DMTest, ALongMessageWidensAndHeightensTheBox) {
  Dialog().OpenDialog({P::DIALOG_TEXT, "短い", P::CALL_BACK, DMValue([] {})});
  // A short message leaves the box at its default size, which the growth below is measured from.
  const engine::Vector2 def = Dialog().GetDialog()->Dimensions();
  Dialog().DialogClose(SceneManager::LayerCloseType::CHANGE_SCENE);

  const std::string wide = "とても長いメッセージがここに入ります。とても長い";
  Dialog().OpenDialog({P::DIALOG_TEXT, DM::List({wide, "二行目", "三行目", "四行目", "五行目", "六行目", "七行目", "八行目"}), P::CALL_BACK,
                       DMValue([] {})});
  const engine::Vector2 text = Dialog().GetDialogText()->size();
  const engine::Vector3 border = Dialog().DIALOG_RESIZE_BODER;
  // The formula below holds just for text beyond the border in both directions, so the test stops
  // here if a font change made the message too small.
  ASSERT_GT(text.x, border.x);
  ASSERT_GT(text.y, border.y);
  // The box grows by the amount the text exceeds the border. With a default of 660 and a border of
  // 600, a text 700 wide would give 700 + (660 - 600) = 760.
  EXPECT_FLOAT_EQ(Dialog().GetDialog()->DimensionsX(), text.x + (def.x - border.x));
  EXPECT_FLOAT_EQ(Dialog().GetDialog()->DimensionsY(), text.y + (def.y - border.y));
  EXPECT_EQ(Dialog().GetDialogText()->text(), wide + "\n二行目\n三行目\n四行目\n五行目\n六行目\n七行目\n八行目");
}

TEST_F(DMTest, ACallbackMayOpenTheDialogAgain) {
  int second = 0;
  // The inner call comes from within the closing of the first dialog. It works because callbacks
  // run after the state is CLOSE and the layer is gone; any earlier and the call would be ignored
  // as a dialog already open, or its new buttons would be cleared away.
  Dialog().OpenDialog({P::DIALOG_TEXT, "一つ目", P::CALL_BACK, DMValue([&] {
                         Dialog().OpenDialog({P::DIALOG_TEXT, "二つ目", P::CALL_BACK, DMValue([&] { ++second; })});
                       })});
  StepSeconds(0.6f);
  Dialog().ClickDialogButton();
  StepSeconds(0.6f);
  EXPECT_EQ(Dialog().GetDialogText()->text(), "二つ目");
  EXPECT_TRUE(Dialog().IsOpen());
  Dialog().ClickDialogButton();
  StepSeconds(0.6f);
  EXPECT_EQ(second, 1);
}

}  // namespace
