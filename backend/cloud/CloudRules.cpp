/*
 * Answers yes or no to a client's text, title words or battle result without changing anything,
 * the text tests sharing one character set taken from the game's font on first use.
 */
#include "backend/cloud/CloudRules.h"

#include <unordered_set>

#include "engine/text/Utf16.h"
#include "framework/input/CutomCharacterList.h"

namespace {

const std::unordered_set<char32_t>& FontCharacters() {
  static const std::unordered_set<char32_t> characters = [] {
    std::unordered_set<char32_t> set;
    for (char32_t c : engine::ToCodePoints(CutomCharacterList::DefaultCustomFont())) {
      // Control characters in the font list, such as line breaks, stay out, so a text with a
      // newline is refused.
      if (c >= 0x20 && c != 0x7F) set.insert(c);
    }
    return set;
  }();
  return characters;
}

}  // namespace

bool CloudRules::IsGameText(std::string_view text, std::size_t maxUnits, char32_t extra) {
  // Counted in UTF-16 units, so a character above U+FFFF uses up two of the limit.
  if (static_cast<std::size_t>(engine::Utf16Length(text)) > maxUnits) return false;
  const auto& font = FontCharacters();
  // Malformed bytes decode as U+FFFD, which the font lacks.
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t c = engine::DecodeUtf8(text, pos);
    if ((extra == 0 || c != extra) && font.count(c) == 0) return false;
  }
  return true;
}

// IsGameText passes an empty text, so emptiness is refused here.
bool CloudRules::IsSchoolName(std::string_view name) { return !name.empty() && IsGameText(name, SCHOOL_NAME_UNITS); }

bool CloudRules::IsTeamData(std::string_view teamData) { return IsGameText(teamData, TEAM_DATA_UNITS, TEAM_SEPARATOR); }

bool CloudRules::AreTitleWords(int achieve1, int achieve2, int achieveLink) {
  auto within = [](int value, int count) { return value >= 0 && value < count; };
  return within(achieve1, ACHIEVE_NUM) && within(achieve2, ACHIEVE_NUM) && within(achieveLink, ACHIEVE_LINK_NUM);
}

bool CloudRules::ScoresAgree(int result, int myScore, int rivalScore) {
  // A win at 3:1 or 0:0 agrees, at 1:3 it does not; a result other than 0 and 1 is held to the
  // draw's rule.
  if (result == 0) return myScore >= rivalScore;
  if (result == 1) return myScore <= rivalScore;
  return myScore == rivalScore;
}
