/*
 * Pays out a won level into the save data. Grant must run after the win has been added to the
 * victory count, because the uniforms are judged by that count.
 */
#include "tournament/rewards/TournamentRewards.h"

#include <cstddef>

#include "data/save/GameSaveData.h"
#include "data/tables/GameDataParams.h"
#include "tournament/rewards/TournamentRewardDialog.h"

void TournamentRewards::Grant(GameSaveDataTournament::TournamentType _type) {
  using Type = GameSaveDataTournament::TournamentType;
  if (_type == Type::NATIONAL_COMPE) {
    GameSaveData::AddItemHaveNum(GameDataParams::ITEM_REWORD_UNLOCK_DESC.KeyAt(0), 1);
    GameSaveData::SetTournamentPt(false);
    const int wins = GameSaveData::GetTournamentVictoryNum(Type::NATIONAL_COMPE);
    for (std::size_t i = 0; i < GameDataParams::UNIFORM_TOURNAMENT_UNLOCK_NEED_NUM.Count(); ++i) {
      const int uniform = GameDataParams::UNIFORM_TOURNAMENT_UNLOCK_NEED_NUM.KeyAt(i);
      // Ownership is tested as well as the win count, so a uniform reached earlier is not added
      // again by each later national win.
      if (wins >= GameDataParams::UNIFORM_TOURNAMENT_UNLOCK_NEED_NUM.ValueAt(i) &&
          GameSaveData::GetUniformHaveNum(uniform) == 0)
        GameSaveData::AddUniformHaveNum(uniform, 1);
    }
  }
  GameSaveData::AddHavePoint(TournamentRewardDialog::RewardPoint(_type));
}
