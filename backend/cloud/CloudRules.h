#pragma once
#include <cstddef>
#include <string_view>

// The pure rules the server functions hold a client's input to: the game's own texts and
// title words, and a result that agrees with its scores. The embedded store's functions use
// these; the shared server keeps the same rules in its own JavaScript (server/cloud/main.js).
class CloudRules {
 public:
  // The school name's limit plus its two-character school type, in UTF-16 units as the client
  // counts; the team text joins the players' names with the separator 區 no name holds.
  static constexpr std::size_t SCHOOL_NAME_UNITS = 8 + 2;
  static constexpr std::size_t TEAM_DATA_UNITS = 512;
  static constexpr char32_t TEAM_SEPARATOR = U'區';
  static constexpr int ACHIEVE_NUM = 235;
  static constexpr int ACHIEVE_LINK_NUM = 16;

  // True when the text is well-formed, at most maxUnits long and holds only characters of the
  // game's font (and `extra`, when given): no control character, nothing the font cannot show.
  static bool IsGameText(std::string_view text, std::size_t maxUnits, char32_t extra = 0);
  static bool IsSchoolName(std::string_view name);
  static bool IsTeamData(std::string_view teamData);
  // The title words: two words of the word list and one of the links between them.
  static bool AreTitleWords(int achieve1, int achieve2, int achieveLink);
  // result 0 win, 1 loss, 2 draw, from the sender's side: a winner never scores fewer points
  // than the loser (the game sends 0:0 with its results), a draw has equal points.
  static bool ScoresAgree(int result, int myScore, int rivalScore);
};
