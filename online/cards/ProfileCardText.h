#pragma once
#include <string>
#include <string_view>

// What both profile cards write: the coloured two-word title, the record and year forms, and
// the safe forms of other players' values (names without markup and within the own-name
// length, numbers within their tables).
class ProfileCardText {
 public:
  // The longest school name the game makes for its own teams: a three-character place, a
  // two-character numbering, a four-character school type and "館".
  static constexpr int NAME_LIMIT = 10;
  static constexpr const char* GREEN_TAG = "<color=#00FF61FF>";
  static constexpr const char* YELLOW_TAG = "<color=#FFFF00FF>";

  // `emptyRule`: a title of two empty words shows the first title word instead (lobby card).
  static std::string Title(int achieve1, int achieve2, int achieveLink, bool emptyRule);
  static std::string Year(int year);
  static std::string Record(int win, int lose);
  static std::string RecordWithDraws(int win, int lose, int draw);
  // Another player's name as plain text: cut to NAME_LIMIT UTF-16 units, markup escaped.
  static std::string PeerName(std::string_view name);
  static int Clamp(int value, int count) { return value >= 0 && value < count ? value : 0; }
  static int Gender(int genderNo) { return genderNo == 1 ? 1 : 0; }
  // Uniform and formation numbers within the loaded catalogues (0 when none is loaded).
  static int Uniform(int uniformNo);
  static int Formation(int formationNo);

 private:
  static const char* WordTag(int achieve);
};
