/*
 * Owns the formation rows and answers questions about them by number. The row getters go through
 * GetData and the single-position getters through Slot, so the handling of bad numbers sits in
 * those two methods. The selection order is worked out separately by SelectOrder from the row
 * count alone.
 */
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "framework/core/SingletonCustom.h"
#include "data/catalogue/FormationData.h"
#include "data/catalogue/SelectOrder.h"
#include "engine/core/Component.h"

// The formation catalogue. Each row is a formation object's FormationData; the lookups read
// name, info and rarity from it.
class FormationListManager : public SingletonCustom<FormationListManager> {
 public:
  static constexpr const char* LOG_TAG = "FormationListManager";
  static constexpr const char* NO_FORMATION_TEXT = "フォーメーション番号が存在しません！ --> ";
  static constexpr const char* NO_POSITION_TEXT = "ポジション番号が存在しません！ --> ";

  // The single rule places 1 directly after 0, where it stands anyway, so three rows give the
  // order 0, 1, 2.
  explicit FormationListManager(std::vector<std::unique_ptr<FormationData>> rows = {})
      : formationList(std::move(rows)), selectOrder_(std::vector<SelectOrder::OrderInsertData>{{0, {1}}}) {}
  FormationListManager(const FormationListManager&) = delete;
  FormationListManager& operator=(const FormationListManager&) = delete;

  int GetNum() const { return static_cast<int>(formationList.size()); }
  const FormationData& GetData(int _formationNo) const;
  const std::array<PlayerData, FormationData::PLAYER_NUM>& GetPlayerData(int _formationNo) const {
    return GetData(_formationNo).playerData;
  }
  GameDataParams::PositionType GetPosType(int _formationNo, int _posNo) const { return Slot(_formationNo, _posNo).posType; }
  // This is the stored position, without the flip of y that PlayerData::GetPos(false) makes.
  engine::Vector2 GetPosition(int _formationNo, int _posNo) const { return Slot(_formationNo, _posNo).pos; }
  const std::string& GetName(int _formationNo) const { return GetData(_formationNo).name; }
  const std::string& GetInfo(int _formationNo) const { return GetData(_formationNo).info; }
  GameDataParams::Rarity GetRarity(int _formationNo) const { return GetData(_formationNo).rarity; }
  // Not const, because the first call over a non-empty catalogue builds the order. Later calls
  // return that order even if formationList has changed size.
  const std::vector<int>& GetSelectFormationOrder() { return selectOrder_.Get(GetNum()); }
  int CheckOrderInsertData(int _orderNo) const { return selectOrder_.CheckOrderInsertData(_orderNo); }

  // Rows live on the heap, so references from GetData survive growth of the vector but not removal
  // of their row.
  std::vector<std::unique_ptr<FormationData>> formationList;

 private:
  const PlayerData& Slot(int formationNo, int posNo) const;
  SelectOrder selectOrder_;
};
