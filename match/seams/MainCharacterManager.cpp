#include "match/seams/MainCharacterManager.h"

#include "match/ball/BallManager.h"
#include "match/character/CharacterScript.h"
#include "match/context/MatchContext.h"
#include "match/field/FieldManager.h"
#include "match/referee/MainGameManager.h"

// With no players the camera follows the serve spot.
engine::Vector3 MainCharacterManager::GetControlCharaPos(int teamNo) const {
  auto field = FieldManager::Instance();
  if (!field || !field->GetServeAnchor(teamNo)) return {};
  return field->GetServeAnchor(teamNo)->transform().position();
}

namespace {

// The court slots' zones, in the order of the position types BR, FR, FC, FL, BL, BC.
constexpr std::array<CharacterScript::PositionState, 6> kSlotZones = {
    CharacterScript::PositionState::BACK_ZONE,  CharacterScript::PositionState::FRONT_ZONE,
    CharacterScript::PositionState::FRONT_ZONE, CharacterScript::PositionState::FRONT_ZONE,
    CharacterScript::PositionState::BACK_ZONE,  CharacterScript::PositionState::BACK_ZONE};
constexpr int kBenchSlot = 6;

}  // namespace

void MainCharacterManager::Init() {
  for (auto& team : charaList) team.clear();
  BuildTeam(0);
  BuildTeam(1);
}

void MainCharacterManager::BuildTeam(int teamNo) {
  FieldManager* field = context ? context->field : nullptr;
  if (!field || !field->GetTeamAnchor(teamNo)) return;
  engine::TemplateRegistry& templates = gameObject().engine().templates();
  for (int slot = 0; slot <= kBenchSlot; ++slot) {
    engine::GameObject* o = templates.Instantiate(CharacterScript::TEMPLATE_NAME, transform().position(),
                                                  engine::Quaternion::identity(), field->GetTeamAnchor(teamNo));
    auto* chara = o ? o->GetComponent<CharacterScript>() : nullptr;
    if (!chara) return;
    chara->context = context;
    bool bench = slot == kBenchSlot;
    chara->Init(teamNo, slot, slot, bench ? field->GetBenchAnchor(teamNo) : field->GetFormationAnchor(teamNo, slot),
                bench ? CharacterScript::PositionState::BENCH : kSlotZones[static_cast<std::size_t>(slot)],
                static_cast<GameDataParams::PositionType>(slot));
    charaList[static_cast<std::size_t>(teamNo)].emplace_back(chara);
  }
}

// The prediction is made while a free ball is in play; the mark shows where it lands on the desk.
// Then every player runs its behaviour and its own update.
void MainCharacterManager::UpdateMethod() {
  for (auto& team : charaList) {
    for (auto& chara : team) {
      if (!chara) continue;
      chara->AiAction();
      chara->UpdateMethod();
    }
  }
  auto ball = BallManager::Instance();
  if (!ball || !context || !context->referee || !context->field) return;
  bool predicting = context->referee->CheckInPlay() && ball->CheckBallState(BallManager::BallState::FREE);
  if (predicting) ball->UpdateDropPrediPos();
  ball->ShowDropPrediPos(predicting && context->field->CheckOnDesk(ball->GetBallDropPrediPosGround(), 0.0f));
}
