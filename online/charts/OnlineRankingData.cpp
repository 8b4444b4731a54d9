/*
 * Fills one legend row from a place, a group number and a change type. SetData writes the texts
 * and picks the mark's texture; the name comes from the table that ChartType selects, so ChartType
 * has to be right before the call. SetData also raises a flag that keeps a later Start from
 * blanking the texts.
 */
#include "online/charts/OnlineRankingData.h"

#include <span>

#include "engine/sprite/RichLabel.h"
#include "framework/widgets/SpriteController.h"
#include "online/profile/OnlineUserData.h"

namespace {

std::span<const std::string_view> TableOf(OnlineChart::CHART_TYPE type) {
  switch (type) {
    case OnlineChart::CHART_TYPE::CLUB: return OnlineUserData::ClubList;
    case OnlineChart::CHART_TYPE::SUBJECT: return OnlineUserData::SubjectList;
    case OnlineChart::CHART_TYPE::ADDRESS: break;
  }
  // ADDRESS leaves the switch and ends here, so the prefecture names are also the fallback table.
  return OnlineUserData::AddressList;
}

}  // namespace

// A row filled before its first frame keeps what it was given.
void OnlineRankingData::Start() {
  if (filled_) return;
  if (rankText) rankText->SetText("");
  if (itemText) itemText->SetText("");
}

std::string OnlineRankingData::ItemName(int item) const {
  std::span<const std::string_view> table = TableOf(ChartType);
  const bool inRange = item >= 0 && static_cast<std::size_t>(item) < table.size();
  return std::string(table[inRange ? static_cast<std::size_t>(item) : 0]);
}

void OnlineRankingData::SetData(int rank, int item, engine::Color /*color*/, RANK_TYPE type) {
  filled_ = true;
  // Places count from 0, so rank 0 is written as 1位.
  if (rankText) rankText->SetText(std::to_string(rank + 1) + "位");
  if (itemText) itemText->SetText(ItemName(item));
  if (!rankImage) return;
  rankImage->SetColor(engine::Color::white());
  switch (type) {
    case RANK_TYPE::UP: rankImage->SetTextureName(upSprite); break;
    case RANK_TYPE::DOWN: rankImage->SetTextureName(downSprite); break;
    case RANK_TYPE::EQUAL: rankImage->SetTextureName(equalSprite); break;
  }
}
