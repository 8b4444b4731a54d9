/*
 * Holds the numbers behind automatic players and turns them into random decisions. The constructor
 * builds the strength rows; Init then chooses a strength and tactics per team, and
 * SettingTeamParam copies the matching row into the team's slot, where ApplyTactics shifts the
 * copy. The queries read only that slot, so until Init or SettingTeamParam has run they work on
 * default values. UpdateAutoAction is separate from the rows: it looks at the referee and at who
 * controls the ball, and sets one of five behaviours on a player.
 */
#include "match/ai/CpuArtificialIntelligence.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/save/GameSaveData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/geometry/CalcManager.h"
#include "match/ball/BallManager.h"
#include "match/character/CharacterScript.h"
#include "match/context/MatchContext.h"
#include "match/referee/MainGameManager.h"
#include "match/team/MainCharacterManager.h"

using engine::Vector3;
using AiStrength = GameDataParams::AiStrength;
using AiTacticsType = GameDataParams::AiTacticsType;

namespace {

// The third value is the mirror flag, which the RandomValue draws do not read.
RandomSeed<float> R(float a, float b) { return {a, b, false}; }

// One strength row as a flat list, filled by position in StrengthRows and TutorialRow. The order
// of the fields is therefore the order of the numbers there: moving a field means moving its
// number in each row, and two neighbours of the same type can be swapped without an error from the
// compiler.
struct Column {
  RandomSeed<float> ballSearchInterval;
  int jumpPer;
  RandomSeed<float> serveSide, serveDepth, servePower;
  std::array<int, 3> recieveDelayPer, recieveMissPer, divingPer;
  RandomSeed<float> recieveDelayTime, missDelayTime, tossPower;
  int twoAttackPer;
  float backAttackPer;
  engine::Vector2 attackTargetRange;
  RandomSeed<float> spikeSide, spikeDepth;
  int attackDelayPer, attackMissPer, overPer;
  RandomSeed<float> attackDelayTime, spikePower;
  int blockDelayPer, blockMissPer;
  RandomSeed<float> blockDelayTime;
  engine::Vector2 blockTargetRange;
  RandomSeed<float> blockPower;
};

// Spreads the flat row over the nested parameter groups. The serve, attack and block groups are
// filled by position, so their lists must follow the field order of those structs; the receive
// group is filled by name.
StrengthParams Row(const Column& c) {
  StrengthParams p;
  p.ballSearchInterval = c.ballSearchInterval;
  // The closing 0 is the same for each row, as Column has no field for it.
  p.serveData = {c.jumpPer, c.serveSide, c.serveDepth, c.servePower, 0};
  p.recieveData.delayPer = c.recieveDelayPer;
  p.recieveData.missPer = c.recieveMissPer;
  p.recieveData.divingPer = c.divingPer;
  p.recieveData.delayTime = c.recieveDelayTime;
  p.recieveData.missDelayTime = c.missDelayTime;
  p.recieveData.tossPower = c.tossPower;
  p.recieveData.twoAttackPer = c.twoAttackPer;
  p.recieveData.backAttackPer = c.backAttackPer;
  p.attackData = {c.attackTargetRange, c.spikeSide, c.spikeDepth, c.attackDelayPer, c.attackMissPer, c.overPer,
                  c.attackDelayTime, c.spikePower};
  p.blockData = {c.blockDelayPer, c.blockMissPer, c.blockDelayTime, c.blockTargetRange, c.blockPower};
  return p;
}

// NOOB, WEAK, COMMON, STRONG, VERY_STRONG.
std::array<StrengthParams, CpuArtificialIntelligence::STRENGTH_NUM> StrengthRows() {
  // SettingTeamParam uses the strength's enum value as the index here, so the rows must stay in
  // enum order, the same order as the names in StrengthName.
  return {
      Row({R(0.8f, 1), 0, R(-0.25f, 0.25f), R(0.5f, 0.75f), R(0, 0.3f), {100, 30, 10}, {50, 10, 10}, {0, 0, 100},
           R(0.5f, 1), R(0.75f, 1), R(1, 1), 0, 0, {0.1f, 0.1f}, R(-0.25f, 0.25f), R(0.5f, 1), 80, 30, 20,
           R(0, 0.35f), R(0, 0), 80, 80, R(0.35f, 1), {0.1f, 0.1f}, R(0, 0)}),
      Row({R(0.5f, 1), 0, R(-0.25f, 0.25f), R(0.5f, 0.75f), R(0, 0.5f), {100, 30, 10}, {50, 10, 10}, {0, 0, 100},
           R(0.3f, 1), R(0.5f, 1), R(0.75f, 1), 0, 0, {0.1f, 0.1f}, R(-0.25f, 0.25f), R(0.5f, 1), 80, 30, 20,
           R(0, 0.35f), R(0, 0.1f), 80, 80, R(0.3f, 1), {0.1f, 0.1f}, R(0, 0)}),
      Row({R(0.5f, 0.75f), 20, R(-0.5f, 0.5f), R(0, 1), R(0.5f, 0.75f), {90, 10, 5}, {40, 10, 5}, {30, 50, 100},
           R(0.3f, 0.75f), R(0.5f, 0.75f), R(0.75f, 1), 0, 0, {0.2f, 0.2f}, R(-0.5f, 0.5f), R(-0.25f, 1), 70, 25, 15,
           R(0, 0.4f), R(0, 0.2f), 80, 80, R(0.25f, 1), {0.1f, 0.1f}, R(0, 0)}),
      Row({R(0.25f, 0.5f), 50, R(-0.75f, 0.75f), R(0, 0.9f), R(0.5f, 1), {20, 10, 5}, {10, 0, 5}, {50, 70, 100},
           R(0.2f, 0.75f), R(0.5f, 0.75f), R(0.5f, 1), 5, 10, {0.5f, 0.5f}, R(-0.75f, 0.75f), R(-0.5f, 1), 30, 15, 10,
           R(0, 0.3f), R(0.25f, 0.5f), 50, 50, R(0.2f, 0.75f), {0.3f, 0.3f}, R(0, 0.5f)}),
      Row({R(0, 0.5f), 70, R(-1, 1), R(0, 0.9f), R(0.75f, 1), {10, 0, 0}, {5, 0, 0}, {100, 100, 100},
           R(0, 0.75f), R(0.3f, 0.75f), R(0.25f, 1), 20, 15, {1, 0.75f}, R(-1, 1), R(-0.8f, 1), 20, 0, 0,
           R(0, 0.25f), R(0.5f, 1), 20, 10, R(0.2f, 0.75f), {1, 0.5f}, R(0.5f, 1)}),
  };
}

StrengthParams TutorialRow() {
  return Row({R(0, 0.5f), 0, R(0, 0), R(0.75f, 0.75f), R(0, 0.2f), {100, 0, 0}, {100, 0, 0}, {0, 0, 0},
              R(0.5f, 0.5f), R(0.75f, 0.75f), R(1, 1), 0, 0, {1, 1}, R(1, 1), R(0, 0), 0, 0, 0, R(0, 0.25f),
              R(0.5f, 1), 10, 0, R(0.2f, 0.5f), {1, 0.5f}, R(0.5f, 1)});
}

// Stops at the floor, so 80 becomes 75 while 0 stays 0.
void Lower(int& per) { per = std::max(CpuArtificialIntelligence::PER_FLOOR, per - CpuArtificialIntelligence::TACTICS_SHIFT); }
// The counterpart for chances that a tactic favours: 50 becomes 55, and 88 stops at 90.
void Raise(int& per) { per = std::min(CpuArtificialIntelligence::PER_CAP, per + CpuArtificialIntelligence::TACTICS_SHIFT); }
void LowerAll(std::array<int, 3>& pers) {
  for (int& per : pers) Lower(per);
}

const char* StrengthName(AiStrength s) {
  static constexpr const char* names[] = {"NOOB", "WEAK", "COMMON", "STRONG", "VERY_STRONG"};
  // The clamp keeps a value from outside the enum's named rows from reading past the table; it
  // prints the nearest end's name.
  return names[std::clamp(static_cast<int>(s), 0, CpuArtificialIntelligence::STRENGTH_NUM - 1)];
}

const char* TacticsName(AiTacticsType t) {
  static constexpr const char* names[] = {"BALANCE", "OFFENSIVE", "PRUDENCE", "TECHNIC"};
  return names[std::clamp(static_cast<int>(t), 0, 3)];
}

bool IsTutorial() { return GameSaveData::CheckSelectMainGameMode(GameSaveData::MainGameMode::TUTORIAL); }

}  // namespace

// The owner pointer is only borrowed. Without it UpdateAutoAction does nothing and GetChara and
// Ball return null, while the rows and queries still work.
CpuArtificialIntelligence::CpuArtificialIntelligence(MainCharacterManager* _owner)
    : strengthParamsList(StrengthRows()), tutorialParam(TutorialRow()), owner(_owner) {}

// ---- Rows in force ----

void CpuArtificialIntelligence::Init() {
  for (int t = 0; t < 2; ++t) {
    AiStrength strength = GameSaveData::cpuStrength;
    AiTacticsType tactics = GameSaveData::cpuTacticsType;
    // The human team is tested before the tutorial, so in the tutorial it is still recorded as
    // VERY_STRONG. The row it plays is the tutorial one all the same, because SettingTeamParam
    // tests the mode again.
    if (MainCharacterManager::isPlayer[Team(t)]) {
      strength = AiStrength::VERY_STRONG;
      tactics = AiTacticsType::BALANCE;
    } else if (IsTutorial()) {
      strength = AiStrength::COMMON;
      tactics = AiTacticsType::BALANCE;
    }
    // This logs what was asked for. The log after the loop shows what was stored, which differs
    // when the strength lies outside the five rows.
    engine::Log::Write(LOG_TAG, "チーム + " + std::to_string(t) + " : 強さ = " + StrengthName(strength) +
                                    " : タイプ = " + TacticsName(tactics));
    SettingTeamParam(t, strength, tactics);
  }
  engine::Log::Write(LOG_TAG, std::string("強さ = ") + StrengthName(aiStrength[0]) + ", " + StrengthName(aiStrength[1]) +
                                  " : 作戦 = " + TacticsName(aiTacticsType[0]) + ", " + TacticsName(aiTacticsType[1]));
}

void CpuArtificialIntelligence::SettingTeamParam(int teamNo, AiStrength strength, AiTacticsType tactics) {
  // A strength from outside the five rows plays the middle one.
  int row = static_cast<int>(strength);
  // Must come before the strength is used as an index into strengthParamsList below.
  if (row < 0 || row >= STRENGTH_NUM) strength = AiStrength::COMMON;
  aiStrength[Team(teamNo)] = strength;
  aiTacticsType[Team(teamNo)] = tactics;
  // The strength and tactics are stored above even though the tutorial row ignores both, so
  // aiStrength and aiTacticsType do not tell which row is in force here.
  if (IsTutorial()) {
    strengthParams[Team(teamNo)] = tutorialParam;
    return;
  }
  // Assigning copies the row, so the shifts touch only this team's copy. Both teams can share a
  // strength with different tactics, and a second call starts from the unshifted row instead of
  // adding another shift.
  strengthParams[Team(teamNo)] = strengthParamsList[static_cast<std::size_t>(strength)];
  ApplyTactics(strengthParams[Team(teamNo)], tactics);
}

// Shifts a few chances by TACTICS_SHIFT and leaves times, ranges and powers alone. VERY_STRONG
// with BALANCE goes from spike delay 20 to 15, block delay 20 to 15 and receive delays 10, 0, 0 to
// 5, 0, 0. STRONG with OFFENSIVE gets spike miss 15 to 10, over 10 to 5, delay 30 to 25 and jump
// serve 50 to 55.
void CpuArtificialIntelligence::ApplyTactics(StrengthParams& row, AiTacticsType tactics) {
  RecieveData& recieve = row.recieveData;
  AttackData& attack = row.attackData;
  switch (tactics) {
    case AiTacticsType::BALANCE:
      Lower(attack.delayPer);
      LowerAll(recieve.delayPer);
      Lower(row.blockData.delayPer);
      break;
    case AiTacticsType::OFFENSIVE:
      Lower(attack.missPer);
      Lower(attack.overPer);
      Lower(attack.delayPer);
      Raise(row.serveData.jumpPer);
      break;
    case AiTacticsType::PRUDENCE:
      Lower(attack.missPer);
      Lower(attack.overPer);
      LowerAll(recieve.delayPer);
      Lower(recieve.twoAttackPer);
      break;
    case AiTacticsType::TECHNIC:
      Raise(recieve.twoAttackPer);
      Raise(recieve.divingPer[RecieveData::FROM_OPPONENT]);
      Lower(row.blockData.delayPer);
      break;
    // Not a playable tactic; the row stays as it is in the table.
    case AiTacticsType::MAX: break;
  }
}

// ---- Behaviours ----

CharacterScript* CpuArtificialIntelligence::GetChara(int teamNo, int charaNo) const {
  return owner ? owner->GetChara(teamNo, charaNo) : nullptr;
}

// Chooses what one player should be doing now. Players on the bench or in an action state other
// than STANDARD are left alone, so a move in progress is not replaced from here.
void CpuArtificialIntelligence::UpdateAutoAction(int teamNo, int charaNo) {
  // The tests run left to right, so owner and context are known to be set before the next pointer
  // is read through them.
  if (charaNo == MainCharacterManager::BENCH_SLOT || !owner || !owner->context || !owner->context->referee) return;
  CharacterScript* chara = GetChara(teamNo, charaNo);
  if (!chara || !chara->CheckActionState(CharacterScript::ActionState::STANDARD)) return;
  if (!owner->context->referee->CheckGameState(MainGameManager::GameState::IN_PLAY)) {
    // Outside play the formation move is set on each call, without the comparison made at the end
    // for the other behaviours.
    chara->SetAction(&CharacterScript::AiMoveFormationPosition, true, true);
    return;
  }
  // Two yes-or-no answers pick one of four behaviours. With the ball under team 0's control, team
  // 0's player in charge handles it and the others move to attack positions; on team 1 the one in
  // charge stands by to block and the rest take block positions.
  bool landing = owner->BallControllTeam() == teamNo;
  bool inCharge = owner->CheckControlChara(*chara);
  CharacterScript::AiActionMethod action =
      landing ? (inCharge ? &CharacterScript::AiHandleBall : &CharacterScript::AiAttackMovePosition)
              : (inCharge ? &CharacterScript::AiBlockStandby : &CharacterScript::AiMoveBlockPosition);
  // Set only on a change, since this runs every frame and would otherwise set the same action
  // again and again.
  if (!chara->CheckAiAction(action)) chara->SetAction(action, true, true);
}

// ---- Queries ----

int CpuArtificialIntelligence::PerIndex(bool recieve, bool serve) {
  // Serve wins over recieve: with both true the FROM_SERVE entry is used. The delay and miss
  // checks both index through here, so they refer to the same kind of ball.
  if (serve) return RecieveData::FROM_SERVE;
  return recieve ? RecieveData::FROM_OPPONENT : RecieveData::FROM_TEAM_MATE;
}

Vector3 CpuArtificialIntelligence::SideVec(float range) {
  float r = engine::Random::Range(0.0f, std::fabs(range));
  // Normalising removes the drawn size and leaves the side: a draw of 0.2 to the left or right
  // both end up with length 1 along x.
  return Vector3{CalcManager::RandomPlusOrMinus() * r, 0.0f, 0.0f}.Normalized();
}

float CpuArtificialIntelligence::GetBallSearchInterval(int teamNo) const {
  return RandomValue(GetStrengthParams(teamNo).ballSearchInterval);
}

bool CpuArtificialIntelligence::CheckJumpServe(int teamNo) {
  return CalcManager::IsPerCheck(GetStrengthParams(teamNo).serveData.jumpPer);
}

Vector3 CpuArtificialIntelligence::GetServeVec(int teamNo) {
  const ServeData& serve = GetStrengthParams(teamNo).serveData;
  float x = RandomValue(serve.targetRangeSide);
  // Only the direction is kept: side 0.5 with depth 0.5 gives about (0.71, 0, 0.71). How hard the
  // serve is comes from GetServePower as a separate draw.
  return Vector3{x, 0.0f, RandomValue(serve.targetRangeDepth)}.Normalized();
}

float CpuArtificialIntelligence::GetServePower(int teamNo) { return RandomValue(GetStrengthParams(teamNo).serveData.power); }

bool CpuArtificialIntelligence::CheckRecieveDelayPer(int teamNo, bool recieve, bool serve) const {
  return CalcManager::IsPerCheck(GetStrengthParams(teamNo).recieveData.delayPer[static_cast<std::size_t>(PerIndex(recieve, serve))]);
}

bool CpuArtificialIntelligence::CheckRecieveMissPer(int teamNo, bool recieve, bool serve) const {
  return CalcManager::IsPerCheck(GetStrengthParams(teamNo).recieveData.missPer[static_cast<std::size_t>(PerIndex(recieve, serve))]);
}

float CpuArtificialIntelligence::GetRecieveDelayTime(int teamNo) const {
  return RandomValue(GetStrengthParams(teamNo).recieveData.delayTime);
}

// The long receive wait is drawn from a range of its own, unlike the spike and block ones, which
// take the top of their normal range.
float CpuArtificialIntelligence::GetRecieveDelayMissTime(int teamNo) const {
  return RandomValue(GetStrengthParams(teamNo).recieveData.missDelayTime);
}

float CpuArtificialIntelligence::GetTossPower(int teamNo) const { return RandomValue(GetStrengthParams(teamNo).recieveData.tossPower); }

bool CpuArtificialIntelligence::CheckTwoAttackPer(int teamNo) const {
  return CalcManager::IsPerCheck(GetStrengthParams(teamNo).recieveData.twoAttackPer);
}

bool CpuArtificialIntelligence::CheckBackAttackPer(int teamNo) {
  return CalcManager::IsPerCheck(GetStrengthParams(teamNo).recieveData.backAttackPer);
}

Vector3 CpuArtificialIntelligence::GetSpikeVec(int teamNo) {
  const AttackData& attack = GetStrengthParams(teamNo).attackData;
  float x = RandomValue(attack.spikeTargetRangeSide);
  // Depth can be negative in the stronger rows, down to -0.8, so the aim may point back along z.
  // As with the serve, the power is drawn apart from it.
  return Vector3{x, 0.0f, RandomValue(attack.spikeTargetRangeDepth)}.Normalized();
}

float CpuArtificialIntelligence::GetSpikePower(int teamNo) const { return RandomValue(GetStrengthParams(teamNo).attackData.spikePower); }

bool CpuArtificialIntelligence::CheckSpikeDelayPer(int teamNo) const {
  return CalcManager::IsPerCheck(GetStrengthParams(teamNo).attackData.delayPer);
}

bool CpuArtificialIntelligence::CheckSpikeMissPer(int teamNo) const {
  return CalcManager::IsPerCheck(GetStrengthParams(teamNo).attackData.missPer);
}

bool CpuArtificialIntelligence::CheckSpikeOverPer(int teamNo) const {
  return CalcManager::IsPerCheck(GetStrengthParams(teamNo).attackData.overPer);
}

float CpuArtificialIntelligence::GetSpikeDelayTime(int teamNo) const {
  return RandomValue(GetStrengthParams(teamNo).attackData.delayTime);
}

float CpuArtificialIntelligence::GetSpikeDelayMissTime(int teamNo) const {
  return GetStrengthParams(teamNo).attackData.delayTime.maxValue;
}

bool CpuArtificialIntelligence::CheckBlockDelayPer(int teamNo) const {
  return CalcManager::IsPerCheck(GetStrengthParams(teamNo).blockData.delayPer);
}

bool CpuArtificialIntelligence::CheckBlockMissPer(int teamNo) const {
  return CalcManager::IsPerCheck(GetStrengthParams(teamNo).blockData.missPer);
}

float CpuArtificialIntelligence::GetBlockDelayTime(int teamNo) const { return RandomValue(GetStrengthParams(teamNo).blockData.delayTime); }

float CpuArtificialIntelligence::GetBlockDelayMissTime(int teamNo) const {
  return GetStrengthParams(teamNo).blockData.delayTime.maxValue;
}

// Only the x of the range is passed on, as SideVec produces no depth.
Vector3 CpuArtificialIntelligence::GetBlockVec(int teamNo) { return SideVec(GetStrengthParams(teamNo).blockData.targetRange.x); }

float CpuArtificialIntelligence::GetBlockPower(int teamNo) const { return RandomValue(GetStrengthParams(teamNo).blockData.power); }

// The miss chance counts only once the delay check has succeeded. Read as percentages, NOOB with
// BALANCE has spike delay 75 and miss 30: 25% of spikes have no wait, 22.5% wait the full 0.35 and
// 52.5% wait a drawn time from 0 to 0.35. For an attack, recieve and serve have no effect.
float CpuArtificialIntelligence::DrawHandleBallDelay(int teamNo, bool isAttack, bool recieve, bool serve) const {
  if (isAttack) {
    if (!CheckSpikeDelayPer(teamNo)) return 0.0f;
    return CheckSpikeMissPer(teamNo) ? GetSpikeDelayMissTime(teamNo) : GetSpikeDelayTime(teamNo);
  }
  if (!CheckRecieveDelayPer(teamNo, recieve, serve)) return 0.0f;
  return CheckRecieveMissPer(teamNo, recieve, serve) ? GetRecieveDelayMissTime(teamNo) : GetRecieveDelayTime(teamNo);
}

// Same two steps as for handling the ball, with one chance per team whatever the ball's source.
// COMMON with BALANCE has delay 75 and miss 80, so 60% of blocks wait the full 1.
float CpuArtificialIntelligence::DrawBlockDelay(int teamNo) const {
  if (!CheckBlockDelayPer(teamNo)) return 0.0f;
  return CheckBlockMissPer(teamNo) ? GetBlockDelayMissTime(teamNo) : GetBlockDelayTime(teamNo);
}

// ---- Dormant ----

float CpuArtificialIntelligence::RandomValue(const RandomSeed<float>& range) {
  return engine::Random::Range(range.minValue, range.maxValue);
}

int CpuArtificialIntelligence::RandomValue(const RandomSeed<int>& range) {
  // An empty or reversed range returns its lower end without calling the random generator.
  return range.maxValue > range.minValue ? engine::Random::Range(range.minValue, range.maxValue) : range.minValue;
}

float CpuArtificialIntelligence::RandomValue(const RandomSeed<float>& range, float factor) {
  // The factor scales both ends before the draw, so 0.25 to 0.5 with factor 2 draws from 0.5 to 1.
  return engine::Random::Range(range.minValue * factor, range.maxValue * factor);
}

int CpuArtificialIntelligence::RandomValue(const RandomSeed<int>& range, int factor) {
  // Goes through the overload above and so shares its guard: a factor of 0 makes the range 0 to 0
  // and returns 0 without a draw.
  return RandomValue(RandomSeed<int>{range.minValue * factor, range.maxValue * factor, range.mirror});
}

int CpuArtificialIntelligence::LimitValue(int value, const ValueLimit<int>& limit) {
  // std::clamp requires the lower bound not to exceed the upper one, so the upper is lifted first:
  // limits 5 and 3 act as 5 and 5.
  return std::clamp(value, limit.min, std::max(limit.min, limit.max));
}

float CpuArtificialIntelligence::LimitValue(float value, const ValueLimit<float>& limit) {
  return std::clamp(value, limit.min, std::max(limit.min, limit.max));
}

bool CpuArtificialIntelligence::CheckRecieveDivingPer(int teamNo) const {
  // Reads the one diving entry that the TECHNIC tactic changes.
  return CalcManager::IsPerCheck(GetStrengthParams(teamNo).recieveData.divingPer[RecieveData::FROM_OPPONENT]);
}

Vector3 CpuArtificialIntelligence::GetAttackVec(int teamNo) const {
  return SideVec(GetStrengthParams(teamNo).attackData.attackTargetRange.x);
}

bool CpuArtificialIntelligence::CheckChangeServePos(int teamNo) const {
  return CalcManager::IsPerCheck(GetStrengthParams(teamNo).serveData.changePosPer);
}

BallScript* CpuArtificialIntelligence::Ball() const {
  // Returns null when the owner, its context or the context's ball is not set, so callers must
  // test the result.
  if (!owner || !owner->context) return nullptr;
  MatchBall* ball = owner->context->ball;
  return ball ? ball->GetBall() : nullptr;
}
