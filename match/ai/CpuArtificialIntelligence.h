#pragma once
#include <array>

#include "data/tables/GameDataParams.h"
#include "engine/math/Vector3.h"
#include "match/ai/StrengthParams.h"
#include "match/context/MatchCpuAi.h"

class BallScript;
class CharacterScript;
class MainCharacterManager;

// The CPU's playing strength and its choice of each player's automatic behaviour. Five strength
// rows and the tutorial row are built with the object; Init puts one row in force per team,
// shifted by the team's tactics; the queries draw every random decision of an automatic player
// from the team's row. Owned by the team control, which asks it every frame which behaviour
// each player runs.
class CpuArtificialIntelligence : public MatchCpuAi {
 public:
  using AiStrength = GameDataParams::AiStrength;
  using AiTacticsType = GameDataParams::AiTacticsType;
  static constexpr const char* LOG_TAG = "CpuArtificialIntelligence";
  static constexpr int STRENGTH_NUM = 5;
  // Tactics never push a chance below or above these.
  static constexpr int PER_FLOOR = 0, PER_CAP = 90, TACTICS_SHIFT = 5;

  std::array<StrengthParams, STRENGTH_NUM> strengthParamsList;
  StrengthParams tutorialParam;
  std::array<StrengthParams, 2> strengthParams{};
  std::array<AiTacticsType, 2> aiTacticsType{AiTacticsType::BALANCE, AiTacticsType::BALANCE};
  std::array<AiStrength, 2> aiStrength{AiStrength::VERY_STRONG, AiStrength::VERY_STRONG};

  // `owner` answers the players; null where only the rows and queries are wanted.
  explicit CpuArtificialIntelligence(MainCharacterManager* owner = nullptr);

  // Each team's row and tactics for the coming match: VERY_STRONG with BALANCE for a human
  // team's automatic players, COMMON in the tutorial, else the choice for the next match.
  void Init();
  // Puts `strength` with `tactics` in force for one team (the tutorial row, unshifted, in the
  // tutorial).
  void SettingTeamParam(int teamNo, AiStrength strength, AiTacticsType tactics);
  void UpdateAutoAction(int teamNo, int charaNo);
  CharacterScript* GetChara(int teamNo, int charaNo) const;
  const StrengthParams& GetStrengthParams(int teamNo) const { return strengthParams[Team(teamNo)]; }

  // ---- Queries on the team's row in force ----
  float GetBallSearchInterval(int teamNo) const override;
  bool CheckJumpServe(int teamNo) override;
  engine::Vector3 GetServeVec(int teamNo) override;
  float GetServePower(int teamNo) override;
  bool CheckRecieveDelayPer(int teamNo, bool recieve, bool serve) const;
  bool CheckRecieveMissPer(int teamNo, bool recieve, bool serve) const;
  float GetRecieveDelayTime(int teamNo) const;
  float GetRecieveDelayMissTime(int teamNo) const;
  float GetTossPower(int teamNo) const override;
  bool CheckTwoAttackPer(int teamNo) const override;
  bool CheckBackAttackPer(int teamNo) override;
  engine::Vector3 GetSpikeVec(int teamNo) override;
  float GetSpikePower(int teamNo) const override;
  bool CheckSpikeDelayPer(int teamNo) const;
  bool CheckSpikeMissPer(int teamNo) const;
  bool CheckSpikeOverPer(int teamNo) const override;
  float GetSpikeDelayTime(int teamNo) const;
  float GetSpikeDelayMissTime(int teamNo) const;
  bool CheckBlockDelayPer(int teamNo) const;
  bool CheckBlockMissPer(int teamNo) const;
  float GetBlockDelayTime(int teamNo) const;
  float GetBlockDelayMissTime(int teamNo) const;
  engine::Vector3 GetBlockVec(int teamNo) override;
  float GetBlockPower(int teamNo) const override;

  // The wait of a player in charge before it plays the ball: when the delay draw succeeds, the
  // miss draw chooses the long wait over a drawn one; otherwise none.
  float DrawHandleBallDelay(int teamNo, bool isAttack, bool recieve, bool serve) const override;
  float DrawBlockDelay(int teamNo) const override;

  // ---- Operations nothing in the game calls ----
  static float RandomValue(const RandomSeed<float>& range);
  static int RandomValue(const RandomSeed<int>& range);
  static float RandomValue(const RandomSeed<float>& range, float factor);
  static int RandomValue(const RandomSeed<int>& range, int factor);
  static int LimitValue(int value, const ValueLimit<int>& limit);
  static float LimitValue(float value, const ValueLimit<float>& limit);
  bool CheckRecieveDivingPer(int teamNo) const;
  engine::Vector3 GetAttackVec(int teamNo) const;
  bool CheckChangeServePos(int teamNo) const;
  BallScript* Ball() const;

 private:
  static std::size_t Team(int teamNo) { return teamNo == 1 ? 1 : 0; }
  static int PerIndex(bool recieve, bool serve);
  static void ApplyTactics(StrengthParams& row, AiTacticsType tactics);
  static engine::Vector3 SideVec(float range);

  MainCharacterManager* owner = nullptr;
};
