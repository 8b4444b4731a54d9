#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/school/SchoolTeamStore.h"

// The text that carries a school's seven players and four status values to and from the
// backend: name 區/ shirt 區/ item for each player, joined by 區,; then 區|; then the four
// status values joined by 區,. Other players' teams arrive in it, so reading checks every
// field and refuses the whole text on the first bad one.
class ServerTeamString {
 public:
  static constexpr int SHIRT_NUMBER_MAX = 99;
  static constexpr int STATUS_VALUE_MAX = 10;

  struct Team {
    std::array<SchoolTeamStore::CharacterData, SchoolTeamStore::SCHOOL_MEMBER_NUM> players;
    std::array<int, SchoolTeamStore::TEAM_STATUS_NUM> status{};
  };

  // The record must hold its seven players and its status. Names lose every 區, the one
  // character that starts a separator, so no name can break the text apart.
  static std::string Write(const SchoolTeamStore::SchoolTeamData& data);
  // The team, or nothing (with a log line naming the fault). More than seven player entries
  // are cut to seven with the log line "取得チーム人数:" count "をリサイズ"; fewer are refused.
  // Items must lie below itemNum. Names come from other players, so they get the rules of a
  // typed name (InputFieldCustom::CleanOutsideText, CHARACTER_NAME_CHAR_LIMIT); one with
  // nothing left reads as "名無し". A screen that shows one in a rich label escapes it
  // (RichText::Escape), as the allowed set holds '<'.
  static std::optional<Team> Read(std::string_view text, int itemNum);

  // What Write puts in place of a name: the name without 區, or "名無し" when nothing is left.
  static std::string CleanName(std::string_view name);
};
