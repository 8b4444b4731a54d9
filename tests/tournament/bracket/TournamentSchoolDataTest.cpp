/*
 * Checks the school plates of the bracket: their labels, pictures, clicks, greying after a loss
 * and the roulette that reveals the names. The fixture builds one bracket and collects its eight
 * plates, and Fill gives a plate its data along with callbacks that record clicks and stops. A
 * roulette needs SetRouletteData before StartRoulette, and its stop callback is where the lists of
 * remaining names are shortened. The last test reads the plate's inner state frame by frame, so it
 * depends on how a turn is divided up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Utf16.h"
#include "framework/widgets/ColorPalet.h"
#include "tests/tournament/TournamentFixture.h"
#include "tournament/bracket/TournamentLine.h"
#include "tournament/bracket/TournamentSchoolData.h"

namespace {

using tournament_testing::TournamentFixture;
using Type = GameSaveData::TournamentType;

const std::vector<std::string> kNames = {"北第一高校", "南高校",     "東学院",   "西学園",
                                         "青葉商業高校", "緑丘農林高校", "白浜学校", "桜台高校"};
// Runs parallel to kNames: the name at an index belongs to the slot at the same index, and both
// lists must be cut together.
const std::vector<int> kSlots = {0, 1, 2, 3, 4, 5, 6, 7};

class TournamentSchoolDataTest : public TournamentFixture {
 protected:
  void SetUp() override {
    TournamentFixture::SetUp();
    bracket = program->engine().templates().Instantiate("TournamentBracket", &Screen());
    for (int i = 0; i < 8; ++i) entries.push_back(Entry(i));
  }
  TournamentSchoolData* Entry(int slot) {
    return bracket->FindChild("School" + std::to_string(slot))->GetComponent<TournamentSchoolData>();
  }
  // With init set the plate is filled blank, without the school's name. Otherwise it shows the
  // school at once. Only the slot equal to ownSlot is marked as the player's.
  void Fill(int slot, bool init, Type type = Type::PREFECTURAL_COMPE, int prefecture = 12) {
    entries[static_cast<std::size_t>(slot)]->SetData(
        slot, kNames[static_cast<std::size_t>(slot)], prefecture, 0, [this](int no) { clicked.push_back(no); },
        [this](const std::string& name) { stopped.push_back(name); }, slot == ownSlot, init, type);
  }
  // The picture tells whose plate it is: underlay38 for the player's school and underlay37 for the
  // others.
  static std::string Picture(TournamentSchoolData& entry) { return entry.button->TextureName(); }
  // Index 0 is the front face and index 1 the reverse, which comes into view during a turn.
  static std::string Front(TournamentSchoolData& entry) { return entry.schoolNameText[0]->text(); }

  engine::GameObject* bracket = nullptr;
  std::vector<TournamentSchoolData*> entries;
  std::vector<int> clicked;
  // Kept in the order of the calls, so a test can also check which plate stopped first.
  std::vector<std::string> stopped;
  int ownSlot = 3;
};

TEST_F(TournamentSchoolDataTest, LabelsReadTheRepresentedPlaceAndTakeTheirWidth) {
  struct Case {
    Type type;
    int prefecture;
    std::string text;
    float width;
  };
  // The number is a prefecture at both levels, but the national level names a wider region: 0
  // reads 北海道 in one and 北海道東北 in the other. The width goes by characters and not bytes, with 211
  // for four, 250 for five and 332 for six or seven.
  const std::vector<Case> cases = {
      {Type::REGIONAL_COMPE, 12, "東京代表", 211.0f},        // 4 characters
      {Type::REGIONAL_COMPE, 13, "神奈川代表", 250.0f},      // 5 characters
      {Type::REGIONAL_COMPE, 0, "北海道代表", 250.0f},
      {Type::NATIONAL_COMPE, 0, "北海道東北代表", 332.0f},   // 7 characters
      {Type::NATIONAL_COMPE, 1, "東北代表", 211.0f},
      {Type::NATIONAL_COMPE, 46, "九州代表", 211.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Fill(0, false, c.type, c.prefecture);
    TournamentSchoolData& entry = *entries[0];
    EXPECT_TRUE(entry.dataBack->gameObject().activeSelf());
    EXPECT_EQ(entry.dataText->text(), c.text);
    EXPECT_FLOAT_EQ(entry.dataBack->DimensionsX(), c.width);
  }
  EXPECT_FLOAT_EQ(TournamentSchoolData::LabelWidth(4), 211.0f);
  EXPECT_FLOAT_EQ(TournamentSchoolData::LabelWidth(5), 250.0f);
  EXPECT_FLOAT_EQ(TournamentSchoolData::LabelWidth(6), 332.0f);
}

TEST_F(TournamentSchoolDataTest, BlankEntriesHideTheirSchoolAndThePrefecturalLevelHasNoLabel) {
  Fill(2, true, Type::NATIONAL_COMPE);
  EXPECT_EQ(Front(*entries[2]), "");
  EXPECT_EQ(Picture(*entries[2]), "underlay37");
  // A blank plate keeps a label of four dashes, which gets the same width as any text of four
  // characters.
  EXPECT_EQ(entries[2]->dataText->text(), "ーーーー");
  EXPECT_FLOAT_EQ(entries[2]->dataBack->DimensionsX(), 211.0f);

  Fill(3, false, Type::PREFECTURAL_COMPE);
  EXPECT_EQ(Front(*entries[3]), kNames[3]);
  EXPECT_EQ(Picture(*entries[3]), "underlay38") << "the player's own school";
  EXPECT_FALSE(entries[3]->dataBack->gameObject().activeSelf());
  // A number past the prefecture table names no prefecture instead of reading beyond it.
  EXPECT_EQ(TournamentSchoolData::LabelText(47, Type::REGIONAL_COMPE), "代表");
}

TEST_F(TournamentSchoolDataTest, PressingThePlateReportsItsSlotOnceAfterRefilling) {
  Fill(5, false);
  // The second fill must replace the click handler and not add one, or a single press would report
  // slot 5 twice.
  Fill(5, false);
  entries[5]->button->Button()->Click();
  Step();
  EXPECT_EQ(clicked, std::vector<int>{5});
}

TEST_F(TournamentSchoolDataTest, ABeatenSchoolTurnsGreyAtOnceOrAfterItsDelay) {
  Fill(0, false, Type::REGIONAL_COMPE);
  Fill(1, false, Type::REGIONAL_COMPE);
  entries[0]->Lose(false);
  EXPECT_EQ(entries[0]->schoolNameText[0]->color(), ColorPalet::gray);
  EXPECT_EQ(entries[0]->button->Color(), ColorPalet::gray);

  // Only notes the loss and its delay. The clock starts with StartLoseAnimation, so the plate is
  // still white at 0.9 seconds and wholly grey by 1.6.
  entries[1]->Lose(true, 1.0f);
  EXPECT_EQ(entries[1]->button->Color(), ColorPalet::white) << "nothing changes before the screen starts it";
  entries[1]->StartLoseAnimation();
  Seconds(0.9f);
  EXPECT_EQ(entries[1]->schoolNameText[0]->color(), ColorPalet::white);
  Seconds(0.7f);
  EXPECT_EQ(entries[1]->schoolNameText[0]->color(), ColorPalet::gray);
  EXPECT_EQ(entries[1]->button->Color(), ColorPalet::gray);
  EXPECT_EQ(entries[1]->dataText->color(), ColorPalet::gray);
}

TEST_F(TournamentSchoolDataTest, AOneTurnRouletteStopsOnItsOwnName) {
  // Filled blank first and then with the real school, so the roulette has both the hidden state
  // and the data it must end on.
  Fill(4, true, Type::REGIONAL_COMPE, 13);
  Fill(4, false, Type::REGIONAL_COMPE, 13);
  TournamentSchoolData& entry = *entries[4];
  entry.SetRouletteData(4, kNames[4], 1, kNames, kSlots);
  entry.StartRoulette();
  // Covers the delay and the single turn. With one turn the plate has to go straight to its own
  // name, whatever else the lists hold.
  Seconds(entry.ROULETTE_DELAY_TIME + 0.32f);
  EXPECT_FALSE(entry.IsRouletteAnimation());
  EXPECT_EQ(Front(entry), kNames[4]);
  EXPECT_EQ(stopped, std::vector<std::string>{kNames[4]});
  EXPECT_EQ(entry.dataText->text(), "神奈川代表");
  EXPECT_FLOAT_EQ(entry.dataBack->DimensionsX(), 250.0f);
}

// The screen's roulette: entry i turns 5 + 2i times, and the stopped names leave the lists.
TEST_F(TournamentSchoolDataTest, TheWholeBracketTurnsWithOneSoundPerHalfTurnOfTheLastSlot) {
  std::vector<std::string> names = kNames;
  std::vector<int> slots = kSlots;
  for (int i = 0; i < 8; ++i) {
    Fill(i, true);
    entries[static_cast<std::size_t>(i)]->SetRouletteData(i, kNames[static_cast<std::size_t>(i)], 5 + 2 * i, names, slots);
  }
  // The real data goes in after the roulette data and before the start, while the plates are still
  // blank.
  for (int i = 0; i < 8; ++i) Fill(i, false);
  auto onStop = [&](const std::string& name) {
    stopped.push_back(name);
    for (std::size_t k = 0; k < names.size(); ++k) {
      if (names[k] != name) continue;
      names.erase(names.begin() + static_cast<long>(k));
      slots.erase(slots.begin() + static_cast<long>(k));
      break;
    }
    for (auto* entry : entries) entry->SetRouletteNameList(slots, names);
  };
  for (auto* entry : entries) {
    // Has to come after the fills, because Fill installs a callback that only records the name and
    // would leave the lists at full length.
    entry->OnStopRoulette = onStop;
    entry->StartRoulette();
  }
  // Stops 0.05 seconds before the delay ends, to show that the sound belongs to the turning and
  // not to the start call.
  Seconds(entries[7]->ROULETTE_DELAY_TIME - 0.05f);
  EXPECT_EQ(Plays("SE_TURN_OVER"), 0) << "no sound while the delay runs";
  ASSERT_TRUE(StepUntil([&] {
    for (auto* entry : entries)
      if (entry->IsRouletteAnimation()) return false;
    return true;
  }, 60 * 8));
  Step(2);  // a sound asked for in the last frame starts at the next routine pass
  ASSERT_EQ(stopped.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    // Each slot has two turns more than the one before it, so the stops come in slot order.
    EXPECT_EQ(stopped[static_cast<std::size_t>(i)], kNames[static_cast<std::size_t>(i)]) << "slot 0 stops first";
    EXPECT_EQ(Front(*entries[static_cast<std::size_t>(i)]), kNames[static_cast<std::size_t>(i)]);
  }
  // Slot 7 turns 5 + 2 * 7 = 19 times with two half turns each, which makes 38 sounds. The other
  // plates turn at the same time and must add none.
  EXPECT_EQ(Plays("SE_TURN_OVER"), 2 * 19);
}

// The plate's picture follows the face turned to the viewer: the reverse's school from the
// quarter turn to the three-quarter turn, the front's school otherwise.
TEST_F(TournamentSchoolDataTest, ThePlayersPlateColourFollowsTheFaceShown) {
  // Tells the game which slot is the player's, so that its name can be recognised while it passes
  // over the plate of slot 0, which is not the player's own.
  GameSaveData::SetTournamentPtNo(ownSlot);
  Fill(0, false);
  TournamentSchoolData& entry = *entries[0];
  entry.SetRouletteData(0, kNames[0], 9, kNames, kSlots);
  entry.StartRoulette();
  int seenOwn = 0;
  while (entry.IsRouletteAnimation()) {
    Step();
    // At zero the plate lies flat between turns, so the front's school alone decides the picture.
    if (entry.rotTime == 0.0f) {
      EXPECT_EQ(Picture(entry), entry.schoolNo[0] == ownSlot ? "underlay38" : "underlay37");
      continue;
    }
    // The name flag is set when the reverse comes into view and the colour flag when the front
    // returns. The reverse is therefore the visible face only while the first is set and the
    // second is not.
    const bool reverseShown = entry.isRouletteChangeName && !entry.isRouletteChangeColor;
    const int facing = reverseShown ? entry.schoolNo[1] : entry.schoolNo[0];
    if (facing == ownSlot) ++seenOwn;
    EXPECT_EQ(Picture(entry), facing == ownSlot ? "underlay38" : "underlay37") << "rotTime " << entry.rotTime;
  }
  // Without this count the loop would also pass if the player's name never came up and the picture
  // never had to change.
  EXPECT_GT(seenOwn, 0) << "the player's name came by during the turns";
}

}  // namespace
