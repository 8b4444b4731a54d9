#pragma once
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "framework/core/SingletonCustom.h"
#include "match/context/MatchNamePlates.h"
#include "match_presentation/display/CharacterName.h"

class FieldManager;
class MatchHitter;
struct MatchContext;

// The name plates of the human sides' players in charge: team 0's under its player, team 1's
// (its second plate in a two-player match) over its player, each only while the player is
// visible and the referee is not between sets.
class CharacterNameManager : public SingletonCustom<CharacterNameManager>, public MatchNamePlates {
 public:
  struct CharacterNameList {
    std::vector<engine::Ref<CharacterName>> characterName;
  };

  // Scene data: team 0 has one plate, team 1 two.
  std::array<CharacterNameList, 2> characterNameList;
  std::array<float, 2> showPosOffset{60.0f, 90.0f};
  int opponentObjNo = 0;

  // The match's managers; set by the match screen before Init.
  MatchContext* context = nullptr;

  void Init();
  // Called by the team control at the end of its step.
  void UpdateNameObj() override;
  CharacterName* GetCharacterName(int teamNo) const;
  void SetCnt(int teamNo, int num);
  void HideCnt(int teamNo);

  // A world point as the interface camera sees it, at depth `z` (the 3D camera's view of it).
  static engine::Vector3 WorldToInterface(const FieldManager* field, engine::Vector3 world, float z);

 private:
  void UpdatePlate(int teamNo, float offsetY);
  bool IsShowPlate(const MatchHitter* chara) const;
};
