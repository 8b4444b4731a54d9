/*
 * Works out, per human team, whether the controlled player has left the 3D camera's view, and
 * shows or hides that team's edge mark accordingly. UpdateMethod does the test and passes the
 * player's interface-space point to Follow, which clamps it to a box centred on this object. Init
 * hides the marks of teams that are not human, and UpdateMethod leaves those alone from then on.
 */
#include "match_presentation/display/CharaMarkArrowManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Camera.h"
#include "match/context/MatchContext.h"
#include "match/context/MatchHitter.h"
#include "match/context/MatchTeamControl.h"
#include "match/field/FieldManager.h"
#include "match/referee/MainGameManager.h"
#include "match_presentation/display/CharacterNameManager.h"

namespace {

bool IsHuman(const MatchContext* context, int teamNo) {
  return context && context->team && context->team->IsPlayer(teamNo);
}

}  // namespace

void CharaMarkArrowManager::Init() {
  for (int team = 0; team < 2; ++team) {
    if (!IsHuman(context, team)) Show(team, false);
  }
}

void CharaMarkArrowManager::Show(int teamNo, bool show) {
  if (mark[teamNo]) mark[teamNo]->SetActive(show);
  if (arrowAnchor[teamNo]) arrowAnchor[teamNo]->SetActive(show);
}

void CharaMarkArrowManager::UpdateMethod() {
  FieldManager* field = context ? context->field : nullptr;
  engine::Camera* camera3d = field ? field->Get3dCamera() : nullptr;
  bool inPlay = context && context->referee && context->referee->CheckGameState(MainGameManager::GameState::IN_PLAY);
  for (int team = 0; team < 2; ++team) {
    if (!IsHuman(context, team)) continue;
    const MatchHitter* chara = context->team->GetControlChara(team);
    if (!chara || !camera3d || !inPlay) {
      Show(team, false);
      continue;
    }
    engine::Vector3 p = camera3d->WorldToViewportPoint(chara->GetPos());
    // Viewport coordinates run from 0 to 1 across the picture, so x = 1.2 is off the right side.
    bool outside = p.x < 0.0f || p.x > 1.0f || p.y < 0.0f || p.y > 1.0f;
    if (!outside) {
      Show(team, false);
      continue;
    }
    Follow(team, CharacterNameManager::WorldToInterface(field, chara->GetPos(), transform().position().z));
  }
}

void CharaMarkArrowManager::Follow(int teamNo, engine::Vector3 w) {
  engine::Vector3 centre = transform().position();
  markPos = {std::clamp(w.x, centre.x - showRange.x / 2, centre.x + showRange.x / 2),
             std::clamp(w.y, centre.y - showRange.y / 2, centre.y + showRange.y / 2), centre.z};
  if (mark[teamNo]) {
    engine::Transform& t = mark[teamNo]->transform();
    // A visible mark covers a tenth of the remaining distance per call, so 100 units away it moves
    // 10, then 9. A hidden one jumps straight there instead of sliding in from its old place.
    t.SetPosition(mark[teamNo]->activeSelf() ? t.position() + (markPos - t.position()) * COMPLIANCE_SPEED : markPos);
  }
  dirOfChara = std::atan2(w.y - markPos.y, w.x - markPos.x);
  if (arrowAnchor[teamNo]) {
    // The arrow hangs below its anchor, hence the added 90: a player directly to the right gives
    // angle 0, and turning the anchor by 90 swings the arrow to the right.
    arrowAnchor[teamNo]->transform().SetLocalEulerAngles({0.0f, 0.0f, dirOfChara * 180.0f / std::numbers::pi_v<float> + 90.0f});
  }
  // Must come last, because the move above reads activeSelf to learn whether the mark was already
  // visible.
  Show(teamNo, true);
}
