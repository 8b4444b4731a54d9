/*
 * Compares the Japanese texts built by TournamentMessages with exact strings, line breaks
 * included. The level names depend on the type and the prefecture, while the waiting messages
 * depend on day counts and a flag that puts a closing notice in front.
 */
#include "tournament/screen/TournamentMessages.h"

#include <gtest/gtest.h>

namespace {

using Type = TournamentMessages::TournamentType;
constexpr int kHokkaido = 0, kAomori = 1, kTokyo = 12;

TEST(TournamentMessagesTest, LevelNamesFollowTheEnteredPrefecture) {
  EXPECT_EQ(TournamentMessages::CheckTournamentName(Type::PREFECTURAL_COMPE, kTokyo), "東京都大会");
  EXPECT_EQ(TournamentMessages::CheckTournamentName(Type::REGIONAL_COMPE, kTokyo), "関東大会");
  // Hokkaido and Aomori get different regional names, so both need a case of their own.
  EXPECT_EQ(TournamentMessages::CheckTournamentName(Type::REGIONAL_COMPE, kHokkaido), "北海道東北大会");
  EXPECT_EQ(TournamentMessages::CheckTournamentName(Type::REGIONAL_COMPE, kAomori), "東北大会");
  EXPECT_EQ(TournamentMessages::CheckTournamentName(Type::NATIONAL_COMPE, kTokyo), "全国大会");
  // MAX is no level of its own here and gets the national name.
  EXPECT_EQ(TournamentMessages::CheckTournamentName(Type::MAX, kTokyo), "全国大会");
}

TEST(TournamentMessagesTest, TheNextCycleMessageCountsTheDaysLeft) {
  const std::string wait3 = "次の大会は3日後に\n開催されます\n今しばらくお待ち下さい";
  const std::string tomorrow = "次の大会は明日開催されます\n今しばらくお待ち下さい";
  // With the flag false the tournament's name does not appear in the text.
  EXPECT_EQ(TournamentMessages::NewTournament(false, "東京都大会", 3), wait3);
  EXPECT_EQ(TournamentMessages::NewTournament(false, "東京都大会", 1), tomorrow);
  EXPECT_EQ(TournamentMessages::NewTournament(false, "東京都大会", 0), "次の大会が開催中です");
  EXPECT_EQ(TournamentMessages::NewTournament(true, "関東大会", 1), "関東大会は\n終了しました\n" + tomorrow);
}

TEST(TournamentMessagesTest, TheNextLevelMessageByDayAndLevel) {
  const std::string tomorrow = "次の大会は明日開催されます\n今しばらくお待ち下さい";
  // The text says tomorrow although the last argument is 3; the named next level does not use that
  // count.
  EXPECT_EQ(TournamentMessages::NextTournament(false, Type::PREFECTURAL_COMPE, "関東大会", 0, 3),
            "関東大会は\n明日開催されます\n今しばらくお待ち下さい");
  EXPECT_EQ(TournamentMessages::NextTournament(false, Type::NATIONAL_COMPE, "全国大会", 0, 1), tomorrow);
  EXPECT_EQ(TournamentMessages::NextTournament(false, Type::REGIONAL_COMPE, "全国大会", 1, 1), "次の大会が開催中です");
  EXPECT_EQ(TournamentMessages::NextTournament(true, Type::PREFECTURAL_COMPE, "関東大会", 2, 0),
            "関東大会は\n既に終了しています\n新しい大会が開催中です");
}

}  // namespace
