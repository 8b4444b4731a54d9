/*
 * Turns a school record into the delimited text the backend carries, and parses such text back
 * into a checked team. Writing cleans each name of the character that starts a separator, then
 * joins names, numbers and status values with the store's separators. Reading works from the
 * outermost separator inwards and fills a local team, which is returned only after every kept
 * field has passed its check. Nothing here writes to the store, so a refused text leaves no
 * half-applied data behind.
 */
#include "data/school/ServerTeamString.h"

#include <vector>

#include "data/tables/GameDataParams.h"
#include "engine/core/Log.h"
#include "engine/text/Strings.h"
#include "framework/input/InputFieldCustom.h"

namespace {

constexpr std::string_view kLogTag = "SchoolData";
constexpr std::string_view kSeparatorLead = "區";
constexpr std::string_view kEmptyName = "名無し";

std::string_view Delimiter(SchoolTeamStore::DelimiterType type) {
  return SchoolTeamStore::DELIMITER_CHAR[static_cast<std::size_t>(type)];
}

// Empty pieces are dropped, so a missing field shows up as a smaller count: "A區/區/3" splits into
// two pieces, and the test for three in Read refuses it.
std::vector<std::string> SplitAt(std::string_view text, SchoolTeamStore::DelimiterType type) {
  return engine::Split(text, Delimiter(type), engine::SplitOptions::RemoveEmptyEntries);
}

// Both bounds are inclusive. The comparison is made on the long long, before narrowing, so a text
// like 4294967297 is refused instead of wrapping to 1.
std::optional<int> ParseInRange(std::string_view text, int min, int max) {
  std::optional<long long> value = engine::ParseInt(text);
  if (!value || *value < min || *value > max) return std::nullopt;
  return static_cast<int>(*value);
}

// Returning nullopt lets each check in Read log its reason and leave in one statement.
std::nullopt_t Refuse(std::string_view why) {
  engine::Log::Write(kLogTag, std::string("サーバーチームデータ不正:") + std::string(why));
  return std::nullopt;
}

// Another school's player name gets the rules of a typed one.
std::string ReadName(std::string_view field) {
  std::string name = InputFieldCustom::CleanOutsideText(field, GameDataParams::CHARACTER_NAME_CHAR_LIMIT);
  return name.empty() ? std::string(kEmptyName) : name;
}

}  // namespace

std::string ServerTeamString::CleanName(std::string_view name) {
  // Until none is left: in malformed text, the bytes around a removed 區 can make a new one.
  std::string clean(name);
  while (engine::Contains(clean, kSeparatorLead)) clean = engine::Replace(clean, kSeparatorLead, "");
  // An empty field would vanish from the text and shift the others.
  return clean.empty() ? std::string(kEmptyName) : clean;
}

// A player "A" with shirt 7 and item 3 becomes "A區/7區/3". Numbers are written as they stand; the
// range checks are on the reading side.
std::string ServerTeamString::Write(const SchoolTeamStore::SchoolTeamData& data) {
  using D = SchoolTeamStore::DelimiterType;
  std::string text;
  for (int i = 0; i < SchoolTeamStore::SCHOOL_MEMBER_NUM; ++i) {
    const SchoolTeamStore::CharacterData& c = *data.characters[static_cast<std::size_t>(i)];
    if (i > 0) text += Delimiter(D::INDEX);
    text += CleanName(c.name);
    text += Delimiter(D::PARAMETER);
    text += std::to_string(c.uniformNumber);
    text += Delimiter(D::PARAMETER);
    text += std::to_string(c.itemNo);
  }
  text += Delimiter(D::DATA);
  for (int i = 0; i < SchoolTeamStore::TEAM_STATUS_NUM; ++i) {
    if (i > 0) text += Delimiter(D::INDEX);
    text += std::to_string(data.teamStatus->statusParams[static_cast<std::size_t>(i)]);
  }
  return text;
}

std::optional<ServerTeamString::Team> ServerTeamString::Read(std::string_view text, int itemNum) {
  using D = SchoolTeamStore::DelimiterType;
  std::vector<std::string> datas = SplitAt(text, D::DATA);
  if (datas.size() != 2) return Refuse("選手とステータスの区切りがない");

  std::vector<std::string> characters = SplitAt(datas[0], D::INDEX);
  if (characters.size() > SchoolTeamStore::SCHOOL_MEMBER_NUM) {
    engine::Log::Write(kLogTag, "取得チーム人数:" + std::to_string(characters.size()) + "をリサイズ");
    // The entries cut here are never parsed, so a fault in an eighth player does not refuse the
    // text.
    characters.resize(SchoolTeamStore::SCHOOL_MEMBER_NUM);
  }
  if (characters.size() < SchoolTeamStore::SCHOOL_MEMBER_NUM) return Refuse("選手が足りない");

  Team team;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    std::vector<std::string> characterParams = SplitAt(characters[i], D::PARAMETER);
    if (characterParams.size() != 3) return Refuse("選手の項目数");
    // The split has already consumed whole separators, so this finds a lone 區, as in "A區B". It
    // tests the raw field, before ReadName can alter it.
    if (characterParams[0].find(kSeparatorLead) != std::string::npos) return Refuse("選手名に区切り文字");
    std::optional<int> shirt = ParseInRange(characterParams[1], 0, SHIRT_NUMBER_MAX);
    if (!shirt) return Refuse("背番号");
    // With an itemNum of 22 the accepted numbers are 0 to 21; with 0 the range is empty and every
    // item is refused.
    std::optional<int> item = ParseInRange(characterParams[2], 0, itemNum - 1);
    if (!item) return Refuse("強化アイテム番号");
    team.players[i] = {ReadName(characterParams[0]), *shirt, *item};
  }

  std::vector<std::string> teamStatusParams = SplitAt(datas[1], D::INDEX);
  // Unlike surplus players, surplus status values are not cut: five of them refuse the text.
  if (teamStatusParams.size() != SchoolTeamStore::TEAM_STATUS_NUM) return Refuse("ステータスの数");
  for (std::size_t i = 0; i < teamStatusParams.size(); ++i) {
    std::optional<int> value = ParseInRange(teamStatusParams[i], 0, STATUS_VALUE_MAX);
    if (!value) return Refuse("ステータス値");
    team.status[i] = *value;
  }
  return team;
}
