/*
 * Turns raw record values into display strings and checked indexes, keeping no state between
 * calls. A single number outside its table becomes 0, while a title with one bad part is replaced
 * as a whole.
 */
#include "online/cards/ProfileCardText.h"

#include "data/catalogue/FormationListManager.h"
#include "data/catalogue/UniformListManager.h"
#include "engine/sprite/RichText.h"
#include "engine/text/Utf16.h"
#include "online/profile/OnlineUserData.h"

const char* ProfileCardText::WordTag(int achieve) {
  for (int green : OnlineUserData::rankingRewardDifferentColorNo) {
    if (achieve == green) return GREEN_TAG;
  }
  return YELLOW_TAG;
}

// One bad index discards all three: (2, -1, 0) becomes (1, 0, 0). With `emptyRule`, (0, 0, 2) also
// becomes (1, 0, 0); without it, those numbers stay.
std::string ProfileCardText::Title(int achieve1, int achieve2, int achieveLink, bool emptyRule) {
  const bool valid = achieve1 >= 0 && achieve1 < OnlineUserData::ACHIEVE_NUM && achieve2 >= 0 &&
                     achieve2 < OnlineUserData::ACHIEVE_NUM && achieveLink >= 0 &&
                     achieveLink < OnlineUserData::ACHIEVE_LINK_NUM;
  if (!valid) {
    achieve1 = 1;
    achieve2 = 0;
    achieveLink = 0;
  }
  if (emptyRule && achieve1 == 0 && achieve2 == 0) {
    achieve1 = 1;
    achieveLink = 0;
  }
  return std::string(WordTag(achieve1)) + std::string(OnlineUserData::AchiveList[achieve1][0]) + "</color>" +
         std::string(OnlineUserData::AchiveLinkList[achieveLink]) + WordTag(achieve2) +
         std::string(OnlineUserData::AchiveList[achieve2][0]) + "</color>";
}

std::string ProfileCardText::Year(int year) { return std::to_string(year) + "年"; }

std::string ProfileCardText::Record(int win, int lose) {
  return std::to_string(win) + "勝" + std::to_string(lose) + "敗";
}

std::string ProfileCardText::RecordWithDraws(int win, int lose, int draw) {
  return Record(win, lose) + "\n" + std::to_string(draw) + "引き分け";
}

std::string ProfileCardText::PeerName(std::string_view name) {
  std::string kept;
  int units = 0;
  for (size_t pos = 0; pos < name.size();) {
    char32_t c = engine::DecodeUtf8(name, pos);
    // A character above 0xFFFF takes two UTF-16 units. With 9 units kept it no longer fits, so the
    // name ends at 9 instead of splitting it.
    const int width = c > 0xFFFF ? 2 : 1;
    if (units + width > NAME_LIMIT) break;
    units += width;
    engine::AppendUtf8(kept, c);
  }
  // Escaping comes after the cut, so added escape characters neither use up the limit nor get cut
  // apart.
  return engine::RichText::Escape(kept);
}

int ProfileCardText::Uniform(int uniformNo) {
  auto catalogue = UniformListManager::Instance();
  return catalogue ? Clamp(uniformNo, catalogue->GetNum()) : 0;
}

int ProfileCardText::Formation(int formationNo) {
  auto catalogue = FormationListManager::Instance();
  return catalogue ? Clamp(formationNo, catalogue->GetNum()) : 0;
}
