#pragma once
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "framework/core/SingletonCustom.h"
#include "match/ai/CpuArtificialIntelligence.h"
#include "match/ai/MetaArtificialIntelligence.h"
#include "match/character/CharaEnums.h"
#include "match/context/MatchTeamControl.h"

class CharacterCursor;
class CharacterScript;
class MatchBall;
class MatchController;
class FieldManager;
class MainGameManager;
struct MatchContext;

// The two teams of a match: the fourteen players built from the "Character" template, each
// team's seven in slot order (0-5 on court, slot i being position type i, 6 the bench), the
// player in charge of each team chosen anew every frame while the ball is free, the serve
// set-up, the rotation and the libero's swaps the referee asks for, and the relays through
// which a player's hits reach the ball manager with their sounds.
class MainCharacterManager : public SingletonCustom<MainCharacterManager>, public MatchTeamControl {
 public:
  using PositionState = CharaPositionState;
  static constexpr int BALL_TOUCH_LIMIT = 3;
  static constexpr float GAUGE_MAX_NEED_TIME = 1.0f;
  static constexpr int COURT_SLOT_NUM = 6;
  static constexpr int BENCH_SLOT = 6;
  static constexpr int TEAM_CHARA_NUM = 7;
  static constexpr float NO_DISTANCE = 100.0f;
  static constexpr std::array<PositionState, COURT_SLOT_NUM> positionTypeTable{
      PositionState::BACK_ZONE, PositionState::FRONT_ZONE, PositionState::FRONT_ZONE,
      PositionState::FRONT_ZONE, PositionState::BACK_ZONE, PositionState::BACK_ZONE};

  // Which sides a human plays; it outlives the match (the watching mode is chosen before it).
  static inline std::array<bool, 2> isPlayer{true, false};
  static void SetGameWatchingMode(bool flg) { isPlayer[0] = !flg; }
  static bool IsGameWatchingMode() { return !isPlayer[0]; }

  // Each team's seven players in slot order.
  std::array<std::vector<engine::Ref<CharacterScript>>, 2> charaList;
  std::array<CharacterScript*, 3> zoneCharaList{};
  CharacterScript* haveBallCharaPrev = nullptr;
  CharacterScript* haveBallChara = nullptr;
  std::array<CharacterScript*, 2> controlChara{};
  std::array<float, 2> controlChangeInterval{};
  // Each team's cursor under its player in charge, and the ring on the receiver of its pass.
  std::array<engine::Ref<CharacterCursor>, 2> cursor{};
  std::array<engine::Ref<CharacterCursor>, 2> passCircle{};
  bool isOptionalControl = false;
  int ballControllTeam = 0;
  int ballTouchCnt = 0;
  int checkOutOfBoundsCnt = -1;
  // The match's managers; set by the match screen before Init.
  MatchContext* context = nullptr;
  MetaArtificialIntelligence metaAi{this};
  CpuArtificialIntelligence cpuAi{this};

  MetaArtificialIntelligence& MetaAi() { return metaAi; }
  CpuArtificialIntelligence& CpuAi() { return cpuAi; }

  // ---- MatchTeamControl ----
  void Init() override;
  void UpdateMethod() override;
  void SettingGameStart() override;
  void ShowCursor(bool show) override;
  MatchChara* SettingServe(int teamNo) override;
  void SetCharaLayer(bool invisible) override;
  void CharacterStop() override;
  bool IsLibero(int teamNo, int slot) const override;
  void ChangeLibero(int teamNo, int changeCharaNo) override;
  void TeamRotation(int teamNo) override;
  void ResetRotation(int teamNo) override;
  void ReturnCharaBench(int setNo) override;
  void ReturnCharaFromBench() override;
  void SetCourtCharaStandard() override;
  engine::Vector3 GetControlCharaPos(int teamNo) const override;
  bool CheckLastTouch(int) const override { return ballTouchCnt >= BALL_TOUCH_LIMIT - 1; }
  bool CheckLastTouched() const override { return ballTouchCnt >= BALL_TOUCH_LIMIT; }
  bool CheckHaveBall(const MatchChara& chara) const override;
  int BallControllTeam() const override { return ballControllTeam; }
  bool IsPlayer(int teamNo) const override { return isPlayer[teamNo == 1 ? 1 : 0]; }
  MatchHitter* GetControlChara(int teamNo) const override;
  void HaveBallCharaBallRelease() override;
  void ResetHaveBallChara() override;

  // ---- Line-ups ----
  // Inline: the CPU asks for every court player every step.
  CharacterScript* GetChara(int teamNo, int slot) const {
    const auto& team = charaList[teamNo == 1 ? 1 : 0];
    if (slot < 0 || slot >= static_cast<int>(team.size())) return nullptr;
    return team[static_cast<std::size_t>(slot)].get();
  }
  void ExchangeCharaPosition(int teamNo, int one, int two);
  // The court players of a zone other than `negrectChara`, written in slot order from the start
  // of the shared three-place buffer; the count tells how many places were written.
  const std::array<CharacterScript*, 3>& GetFrontZoneChara(int teamNo, const CharacterScript* negrectChara, int* count = nullptr) override;
  const std::array<CharacterScript*, 3>& GetBackZoneChara(int teamNo, const CharacterScript* negrectChara, int* count = nullptr) override;
  int GetBenchCharaIndex() const { return BENCH_SLOT; }

  // ---- The player in charge ----
  CharacterScript* SearchCharaHandleBall(int teamNo, engine::Vector3 pos, const MatchChara* lastTouchChara) const;
  CharacterScript* SearchBlockChara(int teamNo) const;
  void ChangeControlChara(int teamNo, CharacterScript* chara);
  void SetControlChara(CharacterScript* chara) override;
  bool CheckControlChara(const CharacterScript& chara) const;

  // ---- Holder ----
  void SetHaveBallChara(CharacterScript* chara);
  void CatchBall(CharacterScript& chara) override;

  // ---- The players' actions, relayed to the ball manager with their sounds ----
  void ServeToss(CharacterScript& actionChara, float gaugeValue) override;
  void ServeShot(CharacterScript& actionChara, float gaugeValue, engine::Vector3 dir, bool isStand) override;
  void Toss(CharacterScript& actionChara, float gaugeValue, engine::Vector3 dir, bool isOver) override;
  void Spike(CharacterScript& actionChara, float gaugeValue, engine::Vector3 dir, bool miss) override;
  void Attack(CharacterScript& actionChara, float gaugeValue, engine::Vector3 dir, bool miss) override;
  void Block(CharacterScript& actionChara, float gaugeValue, engine::Vector3 dir, bool nice, bool miss) override;
  void MissTouch(CharacterScript& actionChara, bool charaAir) override;

  // ---- The human's side ----
  // The stick moves, and the button serves, passes, attacks or blocks with the player in charge.
  void PlayerOperation(CharacterScript& chara, int teamNo);
  void CharaMove(int no);
  void SetControllerBtnText(int teamNo);
  CharacterCursor* GetCursor(int teamNo) const override;
  void UpdateCursorDir(engine::Vector3 dirVec, int teamNo) override;
  int BallTouchCnt() const override { return ballTouchCnt; }

  // ---- The tutorial's variants ----
  static constexpr const char* TUTORIAL_TEMPLATE_NAME = "TutorialCharacter";
  // As Init, on the tutorial's template, with only team 0's slot-0 player shown and no ball.
  void TutorialInit();
  // Court players back at their kick-off places, standing, with no behaviour.
  void TutorialCharaReset();
  void TutorialUpdate() { UpdateMethod(); }
  void TutorialServeInit(int teamNo);
  void ShowChara(int teamNo, int charaNo);
  // Every player of the team but its player in charge hidden, or all of them.
  void HideChara(int teamNo, bool isAll = false);
  // With -1 the court players of both teams, else all seven of that team.
  void ChangeActionStateAllChara(CharaActionState state, int teamNo = -1);
  void SetBallTouchCnt(int cnt) override { ballTouchCnt = cnt; }

 private:
  FieldManager* FM() const;
  MatchBall* BM() const;
  MainGameManager* MGM() const;
  void ApplyModeRules();
  void BuildTeam(int teamNo, const char* templateName);
  void BuildTeams(const char* templateName);
  void UpdateDropPrediction();
  void UpdateBallControllTeam();
  void CheckNetCrossing();
  void CheckCrossing(int halfTeam);
  void ChooseControlChara(int teamNo);
  void UpdatePlayers(int teamNo);
  void BuildCursors();
  void UpdateCursors();
  MatchController* Controller() const;
  // The pending tap, used up (with any other right-half finger) when taken.
  bool UseTap(int teamNo) const;
  void OperateStandard(CharacterScript& chara, int teamNo, engine::Vector3 stick, float gauge);
  void OperateLandingSide(CharacterScript& chara, int teamNo, engine::Vector3 stick, float gauge);
  void PointCursorAtSpike(CharacterScript& chara, int teamNo, engine::Vector3 stick, float gauge);
  void PointCursorInAir(CharacterScript& chara, int teamNo, engine::Vector3 stick);
  void MarkReceiver(int teamNo, CharacterScript* receiver);
  void PlaySe(int seIndex) const;
  const std::array<CharacterScript*, 3>& ZoneChara(int teamNo, const CharacterScript* negrectChara,
                                                   PositionState zone, int* count);
  // `skip` a callable on a player; a template, so the twice-a-frame search calls it inline.
  template <typename Skip>
  CharacterScript* NearestAlongX(int teamNo, engine::Vector3 pos, const Skip& skip) const;
  bool IsTeamHalf(engine::Vector3 pos, int teamNo) const;
};
