// Server team strings: other players' teams as the backend returns them.
#include <memory>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "data/school/ServerTeamString.h"
#include "data/tables/GameDataParams.h"
#include "data/catalogue/TextAsset.h"
#include "engine/text/Utf16.h"
#include "framework/input/InputFieldCustom.h"

namespace {

constexpr int kItemNum = 22;

SchoolTeamStore::SchoolTeamData Record(const ServerTeamString::Team& team) {
  SchoolTeamStore::SchoolTeamData data;
  for (const auto& player : team.players) data.characters.push_back(std::make_shared<SchoolTeamStore::CharacterData>(player));
  data.teamStatus = std::make_shared<SchoolTeamStore::TeamStatusData>();
  data.teamStatus->statusParams = team.status;
  return data;
}

void CheckFields(const ServerTeamString::Team& team) {
  for (const auto& player : team.players) {
    FUZZ_CHECK(!player.name.empty());
    FUZZ_CHECK(player.name.find("區") == std::string::npos);
    FUZZ_CHECK(TextAsset::IsValidUtf8(player.name));
    // Five characters, each at most two units.
    FUZZ_CHECK(engine::Utf16Length(player.name) <= 2 * GameDataParams::CHARACTER_NAME_CHAR_LIMIT);
    FUZZ_CHECK(player.uniformNumber >= 0 && player.uniformNumber <= ServerTeamString::SHIRT_NUMBER_MAX);
    FUZZ_CHECK(player.itemNo >= 0 && player.itemNo < kItemNum);
  }
  for (int value : team.status) FUZZ_CHECK(value >= 0 && value <= ServerTeamString::STATUS_VALUE_MAX);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<ServerTeamString::Team> team = ServerTeamString::Read(text, kItemNum);
  if (!team) return 0;
  CheckFields(*team);
  // What was accepted is sent on unchanged: written and read again, it is the same team.
  std::optional<ServerTeamString::Team> again = ServerTeamString::Read(ServerTeamString::Write(Record(*team)), kItemNum);
  FUZZ_CHECK(again);
  FUZZ_CHECK(again->status == team->status);
  for (std::size_t i = 0; i < team->players.size(); ++i) {
    const auto& a = team->players[i];
    const auto& b = again->players[i];
    FUZZ_CHECK(a.uniformNumber == b.uniformNumber && a.itemNo == b.itemNo);
    // Forbidden words are removed in one pass, so a removal can bring a new one together; a
    // name the rules leave alone must come back as it was.
    if (InputFieldCustom::CleanOutsideText(a.name, GameDataParams::CHARACTER_NAME_CHAR_LIMIT) == a.name) {
      FUZZ_CHECK(a.name == b.name);
    }
  }
  return 0;
}
