/*
 * Checks the text rules of the profile cards and the card that applies them. The first tests call
 * ProfileCardText directly for titles and names; the fixture then builds an OnlineUser with its
 * labels under an engine stepped by hand. Setters give the card its values and Commit renders them
 * a tenth of a second later, so a test has to let time pass after a commit before it reads the
 * final labels.
 */
#include "online/cards/OnlineUser.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/TextMesh.h"
#include "online/cards/ProfileCardText.h"

namespace {

// The title code tags a half even when it has no word, so the expected text needs the bare pair of
// tags too.
std::string Green(const char* w) { return std::string("<color=#00FF61FF>") + w + "</color>"; }
std::string Yellow(const char* w) { return std::string("<color=#FFFF00FF>") + w + "</color>"; }

// The rule flag matters when both numbers are 0: with link 7 it turns the title into 初心者, and
// without it の stays between the two halves. A number out of range (300, -1 or link 16) discards
// the whole title for 初心者, even if the other word is a valid 5.
TEST(ProfileCardText, TitlesWithTheirColoursAndFallbacks) {
  struct Case {
    int a1, a2, link;
    bool emptyRule;
    std::string text;
  };
  // The last two cases sit on either side of a colour change: 164 is green and 165 is yellow,
  // while the second word stays yellow in both.
  for (const Case& c : {Case{0, 5, 0, true, Yellow("") + Yellow("大学生")},
                        Case{0, 0, 7, true, Yellow("初心者") + Yellow("")},
                        Case{0, 0, 7, false, Yellow("") + "の" + Yellow("")},
                        Case{300, 5, 7, true, Yellow("初心者") + Yellow("")},
                        Case{-1, 5, 7, false, Yellow("初心者") + Yellow("")},
                        Case{5, 5, 16, false, Yellow("初心者") + Yellow("")},
                        Case{164, 180, 7, true, Green("キング") + "の" + Yellow("バレー")},
                        Case{165, 180, 7, true, Yellow("エース") + "の" + Yellow("バレー")}}) {
    EXPECT_EQ(ProfileCardText::Title(c.a1, c.a2, c.link, c.emptyRule), c.text)
        << c.a1 << "," << c.a2 << "," << c.link;
  }
}

TEST(ProfileCardText, PeerNamesArePlainAndCappedToTheOwnNameLimit) {
  EXPECT_EQ(ProfileCardText::PeerName("<color=#FF0000FF>x</color>").find("<color"), std::string::npos);
  // Twelve characters go in and ten come out.
  EXPECT_EQ(ProfileCardText::PeerName("一二三四五六七八九十百千"), "一二三四五六七八九十");
  // Nine letters take nine of the ten places and the emoji needs two, which would make eleven, so
  // it is dropped whole.
  EXPECT_EQ(ProfileCardText::PeerName("abcdefghi😀"), "abcdefghi") << "a surrogate pair counts two and is never split";
  EXPECT_EQ(ProfileCardText::PeerName("春谷第一農林学院"), "春谷第一農林学院");
}

class OnlineUserTest : public ::testing::Test {
 protected:
  OnlineUserTest() {
    auto* object = engine::GameObject::Create("Card");
    card = object->AddComponent<OnlineUser>();
    auto mesh = [&](const char* name) {
      return engine::GameObject::Create(name, object)->AddComponent<engine::TextMesh>();
    };
    card->textAchieve = mesh("Achieve");
    card->textName = mesh("Name");
    card->textAddress = mesh("Address");
    card->textFoundationDay = mesh("Year");
    card->textTactics = mesh("Tactics");
    card->textWeekBattle = engine::GameObject::Create("Week", object)->AddComponent<engine::RichLabel>();
    card->textTotalBattle = engine::GameObject::Create("Total", object)->AddComponent<engine::RichLabel>();
    // The labels are assigned before this first step, so no frame runs on a card without them.
    engine_.Step(1.0f / 60.0f);
  }
  void Seconds(float s) {
    // The cast drops a fraction of a frame; 0.2 s gives 12 steps.
    for (int i = 0; i < static_cast<int>(s * 60); ++i) engine_.Step(1.0f / 60.0f);
  }

  engine::Engine engine_;
  OnlineUser* card = nullptr;
};

TEST_F(OnlineUserTest, TheTotalShowsItsDrawsUntilTheCommitRendersTheShortForm) {
  // The setter writes wins, losses and draws at once. The delayed render then replaces that with
  // wins and losses only.
  card->SetTotalBattle(10, 4, 2);
  EXPECT_EQ(card->textTotalBattle->text(), "10勝4敗\n2引き分け");
  card->SetWeeklyBattle(3, 1);
  card->SetFoundationDay(1987);
  card->Commit();
  EXPECT_EQ(card->textTotalBattle->text(), "10勝4敗\n2引き分け") << "the commit waits 0.1 s";
  Seconds(0.2f);
  EXPECT_EQ(card->textTotalBattle->text(), "10勝4敗");
  EXPECT_EQ(card->textWeekBattle->text(), "3勝1敗");
  EXPECT_EQ(card->textFoundationDay->text(), "1987年");
}

TEST_F(OnlineUserTest, AHostileRecordIsShownSafely) {
  card->SetName("<color=#FF0000FF>乗っ取り高校の名前</color>");
  // 47 is the first number beyond the address table, which ends at 46.
  card->SetAddrress(47);
  card->SetTactics(7);
  card->SetUniform(-3);
  card->SetFormation(99999);
  card->SetGender(5);
  card->SetAchieve(300, -1, 2);
  card->Commit();
  Seconds(0.2f);
  EXPECT_EQ(card->textName->text().find("<color"), std::string::npos) << card->textName->text();
  // The stored number is corrected as well as the label, so a later reader of the field gets a
  // valid index.
  EXPECT_EQ(card->address, 0);
  EXPECT_EQ(card->textAddress->text(), "北海道");
  EXPECT_EQ(card->tactics, 0);
  EXPECT_EQ(card->textTactics->text(), "バランスよく戦おう！");
  EXPECT_EQ(card->uniformNo, 0);
  EXPECT_EQ(card->formationNo, 0);
  EXPECT_EQ(card->genderNo, 0);
  EXPECT_EQ(card->textAchieve->text(), Yellow("初心者") + Yellow(""));
}

TEST_F(OnlineUserTest, HideTacticsHidesTheTextsHolder) {
  // The label first gets a holder of its own, because in the fixture its parent is the card object
  // itself.
  auto* holder = engine::GameObject::Create("TacticsHolder", &card->gameObject());
  card->textTactics->gameObject().SetParent(holder);
  card->HideTactics();
  EXPECT_FALSE(holder->activeSelf());
}

}  // namespace
