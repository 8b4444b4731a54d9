/*
 * Builds both teams and their cursors and runs them each frame: it predicts where a free ball will
 * drop, works out from that which side must play it, puts one player per team in charge, and then
 * lets the human or the CPU move the players. Slot numbers tie the rest together, since a slot
 * decides a player's anchor and zone, so line-up changes go through ExchangeCharaPosition. The
 * ball's holder and the players in charge are plain pointers into charaList, shared with the serve
 * and hit relays. Init has to run before the first UpdateMethod, and context has to be set before
 * Init.
 */
#include "match/team/MainCharacterManager.h"

#include <cmath>

#include "data/save/GameSaveData.h"
#include "engine/core/Engine.h"
#include "engine/device/DeviceServices.h"
#include "engine/math/Quaternion.h"
#include "match/ball/BallManager.h"
#include "match/character/CharacterCursor.h"
#include "match/character/CharacterScript.h"
#include "match/context/MatchContext.h"
#include "match/context/MatchDisplay.h"
#include "match/context/MatchNamePlates.h"
#include "match/field/FieldManager.h"
#include "match/referee/MainGameManager.h"

using engine::Vector3;
using Mode = GameSaveData::MainGameMode;
using PositionType = GameDataParams::PositionType;
using ActionState = CharaActionState;

namespace {

bool IsMode(Mode mode) { return GameSaveData::CheckSelectMainGameMode(mode); }

// With no hitter yet the answer is false for both teams, so callers may pass LastHitChara()
// unchecked.
bool SameTeam(const MatchChara* a, int teamNo) { return a && a->GetTeamNo() == teamNo; }

// Distances are taken from the formation spot rather than the player's present place, so running
// about does not change who is nearest. A player without an anchor is measured from where it
// stands.
Vector3 FormationWorldPos(const CharacterScript& chara) {
  engine::GameObject* anchor = chara.GetFormationAnchor();
  return anchor ? anchor->transform().position() : chara.transform().position();
}

constexpr float kReturnFromBenchIgnoreObstacleTime = 2.0f;

// Either test alone is enough to keep a player from being put in charge by the two searches below.
bool IsHidden(const CharacterScript& chara) { return !chara.IsShow() || chara.CheckCharaHide(); }

}  // namespace

// Null while context is unset, as are BM and MGM below; callers that use the result must test it
// first.
FieldManager* MainCharacterManager::FM() const { return context ? context->field : nullptr; }
MatchBall* MainCharacterManager::BM() const { return context ? context->ball : nullptr; }
MainGameManager* MainCharacterManager::MGM() const { return context ? context->referee : nullptr; }

// ---- Set-up ----

void MainCharacterManager::Init() {
  // The saved setting means assistance is on, so the flag is its inverse. ChangeControlChara reads
  // it to choose the move interval.
  isOptionalControl = !GameSaveData::GetCharaControlAssist();
  ApplyModeRules();
  cpuAi.Init();
  if (context) context->cpu = &cpuAi;
  BuildTeams(CharacterScript::TEMPLATE_NAME);
}

// Also empties any earlier line-up, which is why the raw pointers for control and holder are
// cleared with the lists. metaAi is initialised only once both teams stand in charaList.
void MainCharacterManager::BuildTeams(const char* templateName) {
  for (auto& team : charaList) team.clear();
  controlChara = {};
  haveBallChara = haveBallCharaPrev = nullptr;
  BuildCursors();
  BuildTeam(0, templateName);
  BuildTeam(1, templateName);
  metaAi.Init();
  ballTouchCnt = 0;
  // -1 equals neither team number, so CheckCrossing tests no crossing until SettingServe names the
  // serving side.
  checkOutOfBoundsCnt = -1;
}

// The watching mode counts only where a CPU plays a CPU: a single match.
void MainCharacterManager::ApplyModeRules() {
  // isPlayer is static and keeps a watching choice made for an earlier match, so these modes put
  // the human back on side 0.
  if (!isPlayer[0] && (IsMode(Mode::MULTI) || IsMode(Mode::NETWORK) || IsMode(Mode::MINI_GAME) || IsMode(Mode::TOURNAMENT)))
    isPlayer[0] = true;
  // With no human on side 0 nobody need touch the screen, and the device could otherwise go to
  // sleep during the match.
  if (!isPlayer[0]) engine::DeviceServices::Current().screenSleep().Set(engine::ScreenSleepSetting::NeverSleep);
  isPlayer[1] = IsMode(Mode::MULTI);
}

// Fills the slots in order. A failed instantiation ends the loop and leaves a shorter team, which
// GetChara covers by returning null for the missing slots.
void MainCharacterManager::BuildTeam(int teamNo, const char* templateName) {
  FieldManager* field = FM();
  if (!field || !field->GetTeamAnchor(teamNo)) return;
  engine::TemplateRegistry& templates = gameObject().engine().templates();
  for (int slot = 0; slot < TEAM_CHARA_NUM; ++slot) {
    engine::GameObject* o = templates.Instantiate(templateName, transform().position(),
                                                  engine::Quaternion::identity(), field->GetTeamAnchor(teamNo));
    auto* chara = o ? o->GetComponent<CharacterScript>() : nullptr;
    if (!chara) return;
    chara->context = context;
    // The bench slot is 6 while positionTypeTable ends at index 5, so the bench has to be told
    // apart before the table is read.
    bool bench = slot == BENCH_SLOT;
    chara->Init(teamNo, slot, slot, bench ? field->GetBenchAnchor(teamNo) : field->GetFormationAnchor(teamNo, slot),
                bench ? PositionState::BENCH : positionTypeTable[static_cast<std::size_t>(slot)],
                static_cast<PositionType>(slot));
    charaList[static_cast<std::size_t>(teamNo)].emplace_back(chara);
  }
}

// The cursors and pass circles ride under players on the court's layer, which the match camera draws.
void MainCharacterManager::BuildCursors() {
  const int layer = GameDataParams::ConvertLayerNo(GameDataParams::LAYER_FIELD);
  // Builds one named object under this one and walks its whole tree with an explicit stack,
  // because the layer is set object by object. The root is left inactive, and UpdateCursors skips
  // it until it is switched on.
  auto build = [&](const char* name, int t) {
    engine::GameObject* root = engine::GameObject::Create(name + std::to_string(t), &gameObject());
    CharacterCursor* built = CharacterCursor::Build(*root);
    std::vector<engine::GameObject*> open{root};
    while (!open.empty()) {
      engine::GameObject* o = open.back();
      open.pop_back();
      o->SetLayer(layer);
      for (const auto& child : o->children()) open.push_back(child.get());
    }
    root->SetActive(false);
    return built;
  };
  for (int t = 0; t < 2; ++t) {
    cursor[static_cast<std::size_t>(t)] = build("Cursor", t);
    passCircle[static_cast<std::size_t>(t)] = build("PassCircle", t);
  }
}

// ---- Per frame ----

void MainCharacterManager::UpdateMethod() {
  // The order matters: the side in control is judged from the fresh prediction, CheckCrossing then
  // shows the touch limit for that side, and the choice of player needs both the prediction and
  // the side.
  UpdateDropPrediction();
  metaAi.UpdateMethod();
  UpdateBallControllTeam();
  CheckNetCrossing();
  // Hidden before the players act, so a ring is seen only in a frame in which something switches
  // it on again.
  for (auto& circle : passCircle)
    if (circle) circle->gameObject().SetActive(false);
  for (int t = 0; t < 2; ++t) {
    SetControllerBtnText(t);
    ChooseControlChara(t);
    if (CharacterScript* chara = controlChara[static_cast<std::size_t>(t)]; chara && IsPlayer(t)) {
      // The cursor starts each frame along the player's facing, flattened to the ground. It is set
      // before UpdatePlayers so that an aim given there is not overwritten.
      Vector3 f = chara->transform().forward();
      UpdateCursorDir({f.x, 0.0f, f.z}, t);
    }
    UpdatePlayers(t);
  }
  UpdateCursors();
  // Runs on below zero without a floor: a change of player sets 1.0, and any value of zero or less
  // means that time has passed.
  for (float& interval : controlChangeInterval) interval -= engine::Time::DeltaTime();
  // The plates carry the human server's countdown, which runs only while they are shown.
  if (MatchNamePlates* names = context ? context->names : nullptr) names->UpdateNameObj();
}

// The prediction is made while a free ball is in play; the mark shows where it lands on the desk.
void MainCharacterManager::UpdateDropPrediction() {
  MatchBall* ball = BM();
  if (!ball || !MGM() || !FM()) return;
  // Outside play, or with the ball held or being served, the last prediction stays as it was and
  // the mark is hidden.
  bool predicting = MGM()->CheckInPlay() && ball->CheckBallState(BallManager::BallState::FREE);
  if (predicting) ball->UpdateDropPrediPos();
  ball->ShowDropPrediPos(predicting && FM()->CheckOnDesk(ball->GetBallDropPrediPosGround(), 0.0f));
}

// A ball exactly above the net line counts as team 0's. With the net at z 0, z 0.1 is team 1's
// half and z 0 is team 0's. FM() must not be null here; the callers below check it.
bool MainCharacterManager::IsTeamHalf(Vector3 pos, int teamNo) const {
  float netZ = FM()->fieldData.GetCenterPos().z;
  return teamNo == 1 ? pos.z > netZ : pos.z <= netZ;
}

// Goes by where the ball will drop, not where it is, so control passes to the receiving side while
// the ball is still on its way. The control time restarts only when the side changes.
void MainCharacterManager::UpdateBallControllTeam() {
  MatchBall* ball = BM();
  if (!ball || !FM()) return;
  int team = IsTeamHalf(ball->GetBallDropPrediPos(), 1) ? 1 : 0;
  if (team != ballControllTeam) ball->ResetBallControlTime();
  ballControllTeam = team;
}

void MainCharacterManager::CheckNetCrossing() {
  MatchBall* ball = BM();
  // Before the first hit there is no side the ball could have come from, so nothing is tested.
  if (!ball || !FM() || !ball->LastHitChara()) return;
  CheckCrossing(IsTeamHalf(ball->GetBallPos(true), 1) ? 1 : 0);
}

// The ball on `halfTeam`'s half after the other team's hit: that side's touches start again,
// and on the first frame over, the ball passed inside the antennas or not.
void MainCharacterManager::CheckCrossing(int halfTeam) {
  MatchBall* ball = BM();
  if (!SameTeam(ball->LastHitChara(), 1 - halfTeam)) return;
  // Repeated every frame until the receiving side hits the ball, which does no harm because that
  // side has not touched it yet.
  ballTouchCnt = 0;
  if (context->display) context->display->SetLimitPassCnt(ballControllTeam, BALL_TOUCH_LIMIT);
  // checkOutOfBoundsCnt holds the side the ball is coming from, which makes the antenna test run
  // once per crossing. Team 0 serves and it is 0; over half 1 the test 1 - 1 = 0 matches, and it
  // becomes 1, so the next frame stops here. It matches again when team 1 sends the ball back over
  // half 0.
  if (checkOutOfBoundsCnt != 1 - halfTeam) return;
  // The ball itself, at its height, is tested against the antennas: its ground point never
  // lies above the net, which would mark every crossing as outside.
  if (BallScript* body = ball->GetBall()) body->isPassingOutAntenna = !FM()->CheckAntennaInsideArea(ball->GetBallPos());
  checkOutOfBoundsCnt = halfTeam;
}

// Works only on a free ball, so a server or holder stays in charge until the ball is released. The
// side the ball drops on gets its receiver, the other side its blocker; if the search finds
// nobody, the present player is kept.
void MainCharacterManager::ChooseControlChara(int teamNo) {
  MatchBall* ball = BM();
  if (!ball || !ball->CheckBallState(BallManager::BallState::FREE)) return;
  CharacterScript* chara = teamNo == ballControllTeam
                               ? SearchCharaHandleBall(teamNo, ball->GetBallDropPrediPosGround(), ball->LastHitChara())
                               : SearchBlockChara(teamNo);
  ChangeControlChara(teamNo, chara);
}

// The human steers only its player in charge, and not while the referee hands it to its
// behaviour (the serve being hit); everybody else runs their own behaviour.
void MainCharacterManager::UpdatePlayers(int teamNo) {
  bool stop = MGM() && MGM()->IsStopChara();
  // The auto action is switched on by ServeToss and off again by ServeShot. Between the two the
  // human's server runs its own behaviour.
  bool human = IsPlayer(teamNo) && MGM() && !MGM()->IsAutoAction();
  auto& team = charaList[teamNo == 1 ? 1 : 0];
  for (int slot = 0; slot < static_cast<int>(team.size()); ++slot) {
    CharacterScript* chara = team[static_cast<std::size_t>(slot)].get();
    if (!chara) continue;
    if (stop) {
      // While stopped, players neither think nor obey the stick, but they still fall and still get
      // their UpdateMethod, so one caught in mid-jump can land.
      chara->AddGravity(1.0f);
    } else {
      // Called for the human's player too, before it is decided who acts, so the CPU's data covers
      // the whole team.
      cpuAi.UpdateAutoAction(teamNo, slot);
      if (human && chara == controlChara[teamNo == 1 ? 1 : 0]) PlayerOperation(*chara, teamNo);
      else chara->AiAction();
    }
    chara->UpdateMethod();
  }
}

void MainCharacterManager::UpdateCursors() {
  for (int t = 0; t < 2; ++t) {
    CharacterCursor* c = GetCursor(t);
    CharacterScript* chara = controlChara[static_cast<std::size_t>(t)];
    if (!c || !chara) continue;
    bool holding = CheckHaveBall(*chara);
    c->SetArrowPos(holding);
    c->ShowCircle(true);
    c->ShowCircleAlpha(true);
  }
  for (auto* list : {&cursor, &passCircle})
    for (auto& c : *list)
      if (c && c->gameObject().activeSelf()) c->UpdateMethod();
}

// ---- The player in charge ----

template <typename Skip>
CharacterScript* MainCharacterManager::NearestAlongX(int teamNo, Vector3 pos, const Skip& skip) const {
  CharacterScript* best = nullptr;
  float bestDistance = NO_DISTANCE;
  for (int slot = 0; slot < COURT_SLOT_NUM; ++slot) {
    CharacterScript* chara = GetChara(teamNo, slot);
    if (!chara || skip(*chara)) continue;
    float distance = std::abs(FormationWorldPos(*chara).x - pos.x);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = chara;
    }
  }
  return best;
}

// The landing side: the player whose formation spot is nearest along x, leaving out the back
// zone for a ball dropping nearer the net than it, or after this team's own touch (and the
// front zone the same way for a deep ball); then anyone but the last hitter.
CharacterScript* MainCharacterManager::SearchCharaHandleBall(int teamNo, Vector3 pos, const MatchChara* lastTouchChara) const {
  if (!FM()) return nullptr;
  Vector3 local = FM()->ConvertLocalPos(pos, teamNo);
  bool front = FM()->CheckInFrontZone(local, teamNo);
  bool ownTouch = SameTeam(lastTouchChara, teamNo);
  // The last toucher is left out in both passes, as a player may not play the ball twice running.
  auto skipAlways = [&](const CharacterScript& c) {
    return static_cast<const MatchChara*>(&c) == lastTouchChara || IsHidden(c);
  };
  auto skipOutOfZone = [&](const CharacterScript& c) {
    if (skipAlways(c) || c.CheckActionState(ActionState::FREEZE)) return true;
    float charaZ = FM()->ConvertLocalPos(c.transform().position(), teamNo).z;
    // In the team's local space a larger z is nearer the net. For a front ball at local z 2, a
    // back player at z 1 is skipped and one at z 3 stays eligible, unless the team has already
    // touched the ball.
    if (front && c.CheckPositionState(PositionState::BACK_ZONE)) return local.z > charaZ || ownTouch;
    if (!front && c.CheckPositionState(PositionState::FRONT_ZONE)) return local.z < charaZ || ownTouch;
    return false;
  };
  CharacterScript* found = NearestAlongX(teamNo, pos, skipOutOfZone);
  // The second pass drops the zone and FREEZE conditions, so a receiver is still found when the
  // first leaves nobody. It can return null if every remaining player is hidden.
  return found ? found : NearestAlongX(teamNo, pos, skipAlways);
}

// Blocking is left to the front row, so back-zone players are skipped. The nearest is judged from
// the predicted point in the air, not the landing point on the ground.
CharacterScript* MainCharacterManager::SearchBlockChara(int teamNo) const {
  MatchBall* ball = BM();
  if (!ball) return nullptr;
  return NearestAlongX(teamNo, ball->GetBallDropPrediPosAir(), [](const CharacterScript& c) {
    return c.CheckPositionState(PositionState::BACK_ZONE) || IsHidden(c);
  });
}

void MainCharacterManager::ChangeControlChara(int teamNo, CharacterScript* chara) {
  std::size_t t = teamNo == 1 ? 1 : 0;
  // ChooseControlChara calls this every frame; leaving early for the same player keeps the
  // intervals below from being restarted each time.
  if (!chara || controlChara[t] == chara) return;
  controlChara[t] = chara;
  controlChangeInterval[t] = 1.0f;
  if (CharacterCursor* c = cursor[t].get()) c->SetCharacter(chara);
  MatchBall* ball = BM();
  const MatchChara* lastHit = ball ? ball->LastHitChara() : nullptr;
  // Before any hit, as when a match is being set up, the new player gets its cursor but no waiting
  // times.
  if (!lastHit) return;
  chara->ResetControlInterval(0.1f);
  // With optional control the move interval is always 0.5 here. Otherwise it becomes -1.0 when the
  // opponents hit last, and is left alone after the team's own hit.
  if (isOptionalControl) chara->ResetMoveInterval(0.5f);
  else if (!SameTeam(lastHit, teamNo)) chara->ResetMoveInterval(-1.0f);
}

// Moves only the pointer; the cursor and the intervals are left to ChangeControlChara. Null is
// ignored, so clearing the holder does not take the team's player out of charge.
void MainCharacterManager::SetControlChara(CharacterScript* chara) {
  if (chara) controlChara[chara->TeamNo() == 1 ? 1 : 0] = chara;
}

bool MainCharacterManager::CheckControlChara(const CharacterScript& chara) const {
  return controlChara[chara.TeamNo() == 1 ? 1 : 0] == &chara;
}

MatchHitter* MainCharacterManager::GetControlChara(int teamNo) const { return controlChara[teamNo == 1 ? 1 : 0]; }

// With nobody in charge the team's serve place stands in, and without a field or serve anchor the
// origin.
Vector3 MainCharacterManager::GetControlCharaPos(int teamNo) const {
  if (CharacterScript* chara = controlChara[teamNo == 1 ? 1 : 0]) return chara->transform().position();
  FieldManager* field = FM();
  if (!field || !field->GetServeAnchor(teamNo)) return {};
  return field->GetServeAnchor(teamNo)->transform().position();
}

// ---- Zones ----

const std::array<CharacterScript*, 3>& MainCharacterManager::ZoneChara(int teamNo, const CharacterScript* negrectChara,
                                                                       PositionState zone, int* count) {
  int n = 0;
  for (int slot = 0; slot < COURT_SLOT_NUM && n < static_cast<int>(zoneCharaList.size()); ++slot) {
    CharacterScript* chara = GetChara(teamNo, slot);
    if (chara && chara != negrectChara && chara->CheckPositionState(zone)) zoneCharaList[static_cast<std::size_t>(n++)] = chara;
  }
  if (count) *count = n;
  return zoneCharaList;
}

const std::array<CharacterScript*, 3>& MainCharacterManager::GetFrontZoneChara(int teamNo, const CharacterScript* negrectChara, int* count) {
  return ZoneChara(teamNo, negrectChara, PositionState::FRONT_ZONE, count);
}

const std::array<CharacterScript*, 3>& MainCharacterManager::GetBackZoneChara(int teamNo, const CharacterScript* negrectChara, int* count) {
  return ZoneChara(teamNo, negrectChara, PositionState::BACK_ZONE, count);
}

// ---- Line-ups ----

// Anchor, zone and (but for the libero, or going to the bench) position type belong to the slot.
void MainCharacterManager::ExchangeCharaPosition(int teamNo, int one, int two) {
  auto& team = charaList[teamNo == 1 ? 1 : 0];
  if (one < 0 || two < 0 || one >= static_cast<int>(team.size()) || two >= static_cast<int>(team.size())) return;
  std::swap(team[static_cast<std::size_t>(one)], team[static_cast<std::size_t>(two)]);
  FieldManager* field = FM();
  for (int slot : {one, two}) {
    CharacterScript* chara = team[static_cast<std::size_t>(slot)].get();
    if (!chara) continue;
    bool bench = slot == BENCH_SLOT;
    if (field) chara->SetFormationAnchor(bench ? field->GetBenchAnchor(teamNo) : field->GetFormationAnchor(teamNo, slot));
    chara->SetPositionState(bench ? PositionState::BENCH : positionTypeTable[static_cast<std::size_t>(slot)]);
    // A libero keeps its type in whatever slot it stands, and a player sent to the bench keeps the
    // type it had on court.
    if (!chara->IsLibero() && !bench) chara->SetPositionType(static_cast<PositionType>(slot));
  }
}

bool MainCharacterManager::IsLibero(int teamNo, int slot) const {
  CharacterScript* chara = GetChara(teamNo, slot);
  return chara && chara->IsLibero();
}

// Works in both directions, since it simply swaps the given court slot with the bench. The
// incoming player may have been hidden at the bench, so it is shown and put back on the visible
// layer.
void MainCharacterManager::ChangeLibero(int teamNo, int changeCharaNo) {
  ExchangeCharaPosition(teamNo, changeCharaNo, BENCH_SLOT);
  if (CharacterScript* in = GetChara(teamNo, changeCharaNo)) {
    in->ShowCharacter(true);
    in->SettingLayer("Character");
  }
  CharacterScript* out = GetChara(teamNo, BENCH_SLOT);
  if (out && FM() && MGM()) out->SettingReturnBench(FM()->GetBenchPos(teamNo, MGM()->SetNo()));
}

// FR serves next: every court player moves one slot back round the court.
void MainCharacterManager::TeamRotation(int teamNo) {
  // Must come before the slots move. A libero in slot 5 goes off for the benched player; otherwise
  // the benched player comes in at slot 0, which the rotation below carries to slot 5.
  ChangeLibero(teamNo, IsLibero(teamNo, 5) ? 5 : 0);
  CharacterScript* bench = GetChara(teamNo, BENCH_SLOT);
  if (bench && FM() && MGM()) bench->SettingReturnBench(FM()->GetBenchPos(teamNo, MGM()->SetNo()));
  // Neighbouring swaps in rising order carry the first player all the way round: A B C D E F
  // becomes B A C D E F, then B C A D E F, and ends as B C D E F A.
  for (int slot = 0; slot < COURT_SLOT_NUM - 1; ++slot) ExchangeCharaPosition(teamNo, slot, slot + 1);
}

void MainCharacterManager::ResetRotation(int teamNo) {
  auto& team = charaList[teamNo == 1 ? 1 : 0];
  for (int slot = 0; slot < static_cast<int>(team.size()); ++slot) {
    // Slots before this one are already settled, so the search for the player whose FormationNo is
    // this slot starts here.
    for (int from = slot; from < static_cast<int>(team.size()); ++from) {
      if (team[static_cast<std::size_t>(from)] && team[static_cast<std::size_t>(from)]->FormationNo() == slot) {
        if (from != slot) ExchangeCharaPosition(teamNo, slot, from);
        break;
      }
    }
    CharacterScript* chara = team[static_cast<std::size_t>(slot)].get();
    if (!chara) continue;
    bool bench = slot == BENCH_SLOT;
    // Repeated even for players that were not swapped, and the bench is given the LIBERO type,
    // which ExchangeCharaPosition never sets.
    if (FM()) chara->SetFormationAnchor(bench ? FM()->GetBenchAnchor(teamNo) : FM()->GetFormationAnchor(teamNo, slot));
    chara->SetPositionState(bench ? PositionState::BENCH : positionTypeTable[static_cast<std::size_t>(slot)]);
    chara->SetPositionType(bench ? PositionType::LIBERO : static_cast<PositionType>(slot));
  }
}

// ---- Serve and the referee's helpers ----

void MainCharacterManager::SettingGameStart() {
  for (int t = 0; t < 2; ++t) ChangeControlChara(t, GetChara(t, 0));
}

// Returns null without a server or a ball, by which time the old holder has already been cleared.
MatchChara* MainCharacterManager::SettingServe(int teamNo) {
  ResetHaveBallChara();
  CharacterScript* server = GetChara(teamNo, 0);
  MatchBall* ball = BM();
  if (!server || !ball) return nullptr;
  ChangeControlChara(teamNo, server);
  server->ServeStandby();
  ball->MoveServePos(teamNo);
  for (int t = 0; t < 2; ++t)
    for (int slot = 0; slot < COURT_SLOT_NUM; ++slot)
      if (CharacterScript* chara = GetChara(t, slot); chara && chara != server) chara->ChangeStandardState();
  // Any state but FREE stops ChooseControlChara, so the server stays in charge until ServeShot
  // frees the ball.
  ball->SetBallState(BallManager::BallState::SERVE);
  if (ball->GetBall()) ball->GetBall()->isServeBall = true;
  // Naming the serving side as the ball's origin is what lets CheckCrossing test the serve when it
  // passes the net.
  ballControllTeam = checkOutOfBoundsCnt = teamNo;
  if (context->display) {
    context->display->HideLimitPassCnt(teamNo);
    if (IsMode(Mode::MULTI)) context->display->SetLimitPassCnt(1 - teamNo, BALL_TOUCH_LIMIT);
  }
  return server;
}

void MainCharacterManager::ShowCursor(bool show) {
  // A CPU side's cursor stays hidden even when showing is asked for.
  for (int t = 0; t < 2; ++t)
    if (CharacterCursor* c = GetCursor(t)) c->Show(show && IsPlayer(t));
}

void MainCharacterManager::SetCharaLayer(bool invisible) {
  for (int t = 0; t < 2; ++t)
    for (int slot = 0; slot < COURT_SLOT_NUM; ++slot)
      if (CharacterScript* chara = GetChara(t, slot)) chara->SettingLayer(invisible ? "InvisibleChara" : "Character");
}

void MainCharacterManager::CharacterStop() {
  for (int t = 0; t < 2; ++t)
    for (int slot = 0; slot < COURT_SLOT_NUM; ++slot)
      if (CharacterScript* chara = GetChara(t, slot)) chara->RigidStop();
}

void MainCharacterManager::ReturnCharaBench(int setNo) {
  ShowCursor(false);
  // Only court slots are sent; the player already on the bench is not touched.
  for (int t = 0; t < 2; ++t)
    for (int slot = 0; slot < COURT_SLOT_NUM; ++slot)
      if (CharacterScript* chara = GetChara(t, slot); chara && FM()) chara->SettingReturnBench(FM()->GetBenchPos(t, setNo));
}

// The players hidden on reaching their benches are shown again, or a hidden server could never
// walk to its place and the match would stand still.
void MainCharacterManager::ReturnCharaFromBench() {
  ShowCursor(true);
  for (int t = 0; t < 2; ++t)
    for (int slot = 0; slot < COURT_SLOT_NUM; ++slot) {
      CharacterScript* chara = GetChara(t, slot);
      if (!chara) continue;
      Vector3 local = chara->transform().localPosition();
      engine::Transform* parent = chara->transform().parent();
      // Each player reappears on the other side of its parent's centre line: local x -3 becomes 3,
      // with y and z kept. The parent then turns the point into world space for the rigid body.
      Vector3 mirrored{-local.x, local.y, local.z};
      chara->GetRigid()->SetPosition(parent ? parent->TransformPoint(mirrored) : mirrored);
      // Has to follow the move, so that the stored position data and the shadow are taken from the
      // new place.
      chara->ResetPosData();
      chara->UpdateShadowPos();
      chara->ShowCharacter(true);
      chara->SetAction(&CharacterScript::AiReturnFromBench, true, true);
      chara->SetIgnoreObstacleTime(kReturnFromBenchIgnoreObstacleTime);
      chara->SetActionState(ActionState::MOVE_POS);
    }
}

void MainCharacterManager::SetCourtCharaStandard() {
  // Undoes an earlier SetCharaLayer(true), so the players can be seen again when they take their
  // standard state.
  SetCharaLayer(false);
  for (int t = 0; t < 2; ++t)
    for (int slot = 0; slot < COURT_SLOT_NUM; ++slot)
      if (CharacterScript* chara = GetChara(t, slot)) chara->ChangeStandardState();
}

// ---- Holder ----

bool MainCharacterManager::CheckHaveBall(const MatchChara& chara) const { return haveBallChara == &chara; }

// The old holder is remembered first, then the new one also becomes its team's player in charge.
void MainCharacterManager::SetHaveBallChara(CharacterScript* chara) {
  haveBallCharaPrev = haveBallChara;
  haveBallChara = chara;
  SetControlChara(chara);
}

void MainCharacterManager::CatchBall(CharacterScript& chara) {
  // Set before the ball is told, so CheckHaveBall already answers for the new holder while Catch
  // runs.
  SetHaveBallChara(&chara);
  if (MatchBall* ball = BM()) ball->Catch(chara);
}

void MainCharacterManager::HaveBallCharaBallRelease() {
  // With no holder nothing changes, so a second release does not wipe out haveBallCharaPrev.
  if (!haveBallChara) return;
  if (CharacterCursor* c = GetCursor(haveBallChara->TeamNo())) c->ResetGauge();
  haveBallCharaPrev = haveBallChara;
  haveBallChara = nullptr;
}

// Unlike a release, this forgets the previous holder too. The gauge goes first because the
// holder's team number is needed to find the cursor.
void MainCharacterManager::ResetHaveBallChara() {
  if (haveBallChara)
    if (CharacterCursor* c = GetCursor(haveBallChara->TeamNo())) c->ResetGauge();
  haveBallChara = haveBallCharaPrev = nullptr;
}
