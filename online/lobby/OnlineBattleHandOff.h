#pragma once
#include <string>

class OnlineUser;
class OnlineUserData;
struct TeamData;
struct WeeklyRankData;

// What passes between the lobby's records, its cards and the match of an online battle.
class OnlineBattleHandOff {
 public:
  // The card shows the record; the card itself makes another player's values safe.
  static void FillCard(OnlineUser& card, const OnlineUserData& data);
  // Takes a found rival: the record into `rivalData`, the team into the opponent's slot and
  // the tactics for the CPU. A record whose team cannot be played is refused whole (false).
  static bool StoreRival(OnlineUserData& rivalData, const TeamData& team, const WeeklyRankData& week);
  // The battle-start production's face-off of the two cards.
  static void FaceCards(OnlineUser* myUser, OnlineUser* rivalUser);
  // The names and titles the match's overlay shows.
  static void WriteNames(const OnlineUserData& my, const OnlineUserData& rival);
  // The title's two words with the link word between them, joined with nothing.
  static std::string TitleText(int achieve1, int achieveLink, int achieve2);
};
