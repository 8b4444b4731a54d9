/*
 * Walks through the racket browse layer by pressing buttons by their path and reading the cells,
 * rarity marks, gauges and panels that result. Tests begin with EnterUnregistered and mostly reach
 * the layer through Open; BackToProfile leaves it again. Both wait a second for the panels to
 * slide and then check the active layer. Ownership comes from GameSaveData and is set before Open,
 * so that the opening draws the cells from it. Animated values are read either right after a
 * press, to see the start, or after a wait, to see the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/save/GameSaveData.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/TextMesh.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "framework/widgets/SpriteController.h"
#include "online/select/OnlineSelect.h"
#include "online/select/OnlineSelectList.h"
#include "online/select/OnlineSelectSetup.h"
#include "online/select/ParamGauge.h"
#include "tests/online/ProfileFixture.h"

namespace online_testing {
namespace {

using COLOR = GameSaveData::BAT_COLOR_TYPE;
using Kind = engine::RecordingAudioBackend::Kind;

// The racket browse layer as the player reaches it: from the registration layer's select button.
class OnlineSelectTest : public ProfileFixture {
 protected:
  OnlineSelect& Layer() { return *Online().onlineSelect; }
  OnlineSelectList& Cell(int i) { return *Layer().onlineSelectList[i]; }
  // Works only from the registration layer, whose button it presses, so a test that opens twice
  // has to go through BackToProfile in between.
  void Open() {
    Press("OnlineProfile/Frame/ButtonFrame/SelectBtn");
    Seconds(1.0f);
    ASSERT_EQ(ActiveLayers(), "S");
  }
  void BackToProfile() {
    Press("OnlineSelect/Frame/ButtonFrame/ReturnBtn");
    Seconds(1.0f);
    ASSERT_EQ(ActiveLayers(), "P");
  }
  // One character per cell, cell 0 first: "100000000000" means that only the first of the twelve
  // is active.
  std::string ShownCells() {
    std::string shown;
    for (int i = 0; i < OnlineSelect::CELL_NUM; ++i) shown += Cell(i).gameObject().activeSelf() ? "1" : "0";
    return shown;
  }
  float MarkAlpha(int i) { return Layer().rarity[i]->color().a; }
  float MarkY(int i) { return Layer().rarity[i]->transform().localPosition().y; }
  // Counts the plays recorded so far, earlier presses included, so callers compare a count from
  // before with one from after.
  int ButtonSounds() {
    return program->engine().GetSystem<engine::AudioSystem>()->recording()->CountOf(Kind::Play, "BUTTON_COMMON");
  }
};

TEST_F(OnlineSelectTest, TheSingleRacketRowShowsOneCellOnPageZeroWhateverPageButtonIsPressed) {
  EnterUnregistered();
  Open();
  EXPECT_EQ(Layer().openPenList, std::vector<int>{0});
  EXPECT_EQ(Layer().pageMax, 0);
  for (const char* button : {"ArrowRightBtn", "ArrowRight2Btn", "ArrowLeftBtn", "ArrowLeft2Btn"}) {
    // The model is noted before the press, since the page number stays 0 either way and only a
    // different object proves that the page was drawn again.
    engine::GameObject* before = Cell(0).selectRacketObj.get();
    Press(std::string("OnlineSelect/Frame/ButtonFrame/") + button);
    EXPECT_EQ(Layer().page, 0) << button;
    EXPECT_EQ(ShownCells(), "100000000000") << button;
    EXPECT_EQ(Cell(0).index, 0);
    ASSERT_TRUE(Cell(0).selectRacketObj) << "the page is drawn again with a fresh model";
    EXPECT_NE(Cell(0).selectRacketObj.get(), before) << button;
    EXPECT_FALSE(Cell(0).colorIcon->gameObject().activeSelf()) << "no other colour is owned at first";
  }
  // A frame runs before the children are counted, so that the models replaced by the four presses
  // have left the cell.
  Step();
  EXPECT_EQ(Cell(0).gameObject().ChildCount(), 2u) << "the old model is gone: the mark and one model remain";
}

TEST_F(OnlineSelectTest, ARacketNotOwnedInTheBaseColourListsNoCell) {
  // Racket 0 is left with none in the base colour and one in COLOR_1: another colour alone does
  // not list it.
  GameSaveData::SetBatHaveNum(0, 0, true, COLOR::COLOR_0);
  GameSaveData::SetBatHaveNum(0, 1, true, COLOR::COLOR_1);
  EnterUnregistered();
  Open();
  EXPECT_TRUE(Layer().openPenList.empty());
  EXPECT_EQ(Layer().page, 0);
  EXPECT_EQ(ShownCells(), "000000000000");
}

TEST_F(OnlineSelectTest, TheCellMarksOtherColoursOwned) {
  // color1 and color2 are the numbers owned in COLOR_1 and COLOR_2. The picture follows how many
  // of these colours are owned, not how many rackets: 0 and 3 give the single mark, 2 and 1 the
  // double one. The last case owns neither and must hide a mark that the earlier cases had shown.
  struct Case {
    int color1, color2;
    bool shown;
    const char* picture;
  };
  EnterUnregistered();
  for (const Case& c : {Case{1, 0, true, "other_color_mark"}, Case{0, 3, true, "other_color_mark"},
                        Case{2, 1, true, "other_color_mark_2"}, Case{0, 0, false, nullptr}}) {
    GameSaveData::SetBatHaveNum(0, c.color1, true, COLOR::COLOR_1);
    GameSaveData::SetBatHaveNum(0, c.color2, true, COLOR::COLOR_2);
    Open();
    SpriteController& mark = *Cell(0).colorIcon;
    EXPECT_EQ(mark.gameObject().activeSelf(), c.shown) << c.color1 << c.color2;
    if (c.picture) {
      EXPECT_EQ(mark.TextureName(), c.picture) << c.color1 << c.color2;
    }
    // Leaves the layer so that the next Open draws the cell from the new numbers.
    BackToProfile();
  }
}

TEST_F(OnlineSelectTest, TappingACellPreviewsItsRacketOnceAndRestartsTheMarks) {
  EnterUnregistered();
  Open();
  // Taken before the first tap, while the mark is at rest; later heights are measured against it.
  const float restY = Layer().rarity[0]->transform().localPosition().y;
  Press("OnlineSelect/Frame/EraserFrame/Cell0");
  ASSERT_EQ(Layer().selectPenObj.size(), 1u);
  engine::GameObject* preview = Layer().selectPenObj[0].get();
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->IsChildOf(*Layer().selectRacketAnchor));
  EXPECT_EQ(Layer().racketNameText->text(), GameDataParams::GetRacketData(0).name);
  EXPECT_TRUE(Layer().selectObjRenderer->enabled()) << "the tap shows the marker over the cell";
  EXPECT_FLOAT_EQ(Layer().selectObjRenderer->transform().position().x, Cell(0).transform().position().x);
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(MarkAlpha(0), 1.0f);
  EXPECT_FLOAT_EQ(MarkY(0), restY);
  // The second tap reuses the model but not the finished animation. No wait follows, so the mark
  // is caught near its start: almost transparent and more than 15 above its place.
  Press("OnlineSelect/Frame/EraserFrame/Cell0");
  EXPECT_EQ(Layer().selectPenObj[0].get(), preview) << "the cached model is shown again";
  EXPECT_LT(MarkAlpha(0), 0.2f) << "the fade starts over";
  EXPECT_GT(MarkY(0), restY + 15.0f);
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(MarkAlpha(0), 1.0f);
  EXPECT_FLOAT_EQ(MarkY(0), restY);
  SaveShot("online_select_preview.png");
}

TEST_F(OnlineSelectTest, RarityLightsOneMarkMoreForEachStep) {
  EnterUnregistered();
  Open();
  // The tap starts a rarity animation of its own, which has to end before the calls below are
  // measured.
  Press("OnlineSelect/Frame/EraserFrame/Cell0");
  Seconds(1.0f);
  // The order goes down and then up again, so marks left lit by one call have to go out and later
  // light again.
  for (int rarity : {static_cast<int>(GameDataParams::Rarity::SUPER_RARE), static_cast<int>(GameDataParams::Rarity::NORMAL),
                     static_cast<int>(GameDataParams::Rarity::RARE)}) {
    Layer().AnimationRarity(rarity);
    Seconds(1.0f);
    for (int i = 0; i < OnlineSelect::RARITY_NUM; ++i) {
      // Mark i is lit up to and including the rarity value: a value of 1 lights marks 0 and 1. A
      // lit mark rests at its default height, an unlit one stays transparent and offset by
      // RARITY_DROP.
      const bool lit = i <= rarity;
      EXPECT_FLOAT_EQ(MarkAlpha(i), lit ? 1.0f : 0.0f) << "rarity " << rarity << " mark " << i;
      EXPECT_FLOAT_EQ(MarkY(i), Layer().rarityDefaultPos[i].y + (lit ? 0.0f : OnlineSelect::RARITY_DROP))
          << "rarity " << rarity << " mark " << i;
    }
  }
}

TEST_F(OnlineSelectTest, TheGaugeKeepsBetweenTenAndItsFullWidth) {
  EnterUnregistered();
  Open();
  ParamGauge& gauge = *Layer().controlGauge;
  const float full = OnlineSelectSetup::GAUGE_MAX_LENGTH;
  EXPECT_FLOAT_EQ(gauge.gaugeMaxLength, full);
  const float height = gauge.gauge->DimensionsY();
  // Shares outside the usable range are held at the ends: 0 and 0.01 both give a width of 10, and
  // 1.5 gives no more than 1. The height must not change with the share.
  for (auto [share, width] : {std::pair{0.0f, 10.0f}, {0.01f, 10.0f}, {0.5f, full / 2}, {1.0f, full}, {1.5f, full}}) {
    gauge.SetData(share);
    EXPECT_FLOAT_EQ(gauge.gauge->DimensionsX(), width) << share;
    EXPECT_FLOAT_EQ(gauge.gauge->DimensionsY(), height) << share;
  }
  Layer().AnimationControl(0.75f);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(gauge.gauge->DimensionsX(), full * 0.75f) << "the fill ends on its value";
  // 2.5 lies halfway between 2 and 3; the text shows 2, where rounding halves up would show 3.
  Layer().AnimationPower(2.5f);
  Seconds(0.5f);
  EXPECT_EQ(Layer().power->text(), "2") << "a half goes to the even neighbour";
}

TEST_F(OnlineSelectTest, ClosingAndOpeningKeepsThePageAndTheLastPreview) {
  EnterUnregistered();
  Open();
  Press("OnlineSelect/Frame/EraserFrame/Cell0");
  engine::GameObject* preview = Layer().selectPenObj[0].get();
  Seconds(1.0f);
  SaveShot("online_select_layer.png");
  // A longer table would let the page buttons leave page 0; the page is the layer's to keep.
  Layer().page = 1;
  BackToProfile();
  Open();
  EXPECT_EQ(Layer().page, 1);
  // Racket 0 belongs to page 0, so no cell is active here, yet the preview stays: it depends on
  // the last tap and not on the page on show.
  EXPECT_EQ(ShownCells(), "000000000000") << "page 1 holds no listed racket";
  EXPECT_EQ(Layer().selectPenObj[0].get(), preview);
  EXPECT_TRUE(preview->activeSelf());
  EXPECT_EQ(Layer().racketNameText->text(), GameDataParams::GetRacketData(0).name);
  SaveShot("online_select_reopened.png");
}

TEST_F(OnlineSelectTest, PanelsWaitAtTheirStartPlacesThenSlideHomeAndBackOut) {
  EnterUnregistered();
  // Presses the button itself instead of calling Open, whose one-second wait would let the panels
  // slide home before their start places could be read.
  Press("OnlineProfile/Frame/ButtonFrame/SelectBtn");
  // The order has to match SelectPanels::START_Y, which is read with the same index.
  const std::array<engine::GameObject*, 4> panels = {Layer().textFrame.get(), Layer().eraserFrame.get(),
                                                     Layer().selectFrame.get(), Layer().buttonFrame.get()};
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(panels[i]->transform().localPosition().y, SelectPanels::START_Y[i]);
  Seconds(1.0f);
  for (auto* panel : panels) EXPECT_FLOAT_EQ(panel->transform().localPosition().y, 0.0f);
  Press("OnlineSelect/Frame/ButtonFrame/ChangeBtn");
  Seconds(1.0f);
  EXPECT_EQ(ActiveLayers(), "P") << "the change button leads back as the return does";
  // Leaving puts the panels back at their start places, from which the next opening slides them
  // in.
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(panels[i]->transform().localPosition().y, SelectPanels::START_Y[i]);
}

TEST_F(OnlineSelectTest, AReturnDuringABackendRequestPlaysItsSoundAndKeepsTheLayer) {
  EnterUnregistered();
  Open();
  // Any running request will do; this one has an empty callback and changes nothing in the layer.
  Client().CallTime([](ReturnData) {});
  ASSERT_TRUE(Accessing());
  const int sounds = ButtonSounds();
  Press("OnlineSelect/Frame/ButtonFrame/ReturnBtn");
  // The sound belongs to the press and plays once even though the return is refused.
  EXPECT_EQ(ButtonSounds(), sounds + 1);
  Settle();
  EXPECT_EQ(ActiveLayers(), "S");
  BackKey();
  Seconds(1.0f);
  EXPECT_EQ(ActiveLayers(), "P") << "once the request is over the back key leads back";
}

}  // namespace
}  // namespace online_testing
