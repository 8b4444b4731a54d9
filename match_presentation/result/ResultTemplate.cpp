/*
 * Builds the result screen under a given root and fills in the references that ResultManager works
 * with. Build adds the manager first, then creates the panel parts and stores them in its fields;
 * the texts of the school names and scorer columns stay empty until the manager's Open writes
 * them. The buttons call the manager's click methods through a Ref, and positions and names set
 * here are ones the manager later builds on when it moves the row or swaps the player mark.
 */
#include "match_presentation/result/ResultTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "match_presentation/PresentationArt.h"
#include "match_presentation/display/ScoreTableTemplate.h"
#include "match_presentation/result/ResultManager.h"

namespace {

using Art = PresentationArt;
// The cover takes this order, the panel's back adds 1, fixed texts and the score table 2, buttons
// and scorer columns 3, the player mark 4.
constexpr int kOrder = Art::PANEL_ORDER;
constexpr engine::Vector2 kButton{200, 76};

// The click method comes in as a member pointer, so one helper serves all five buttons. The Ref is
// tested before the call, which makes a click without a live manager do nothing.
engine::GameObject* AddButton(engine::GameObject& parent, ResultManager& result, const char* name, const char* caption,
                              engine::Vector3 at, void (ResultManager::*handler)()) {
  engine::Ref<ResultManager> target(result);
  return Art::Button(parent, name, "result_button_base", caption, at, kButton, kOrder + 3, [target, handler] {
    if (target) (target.get()->*handler)();
  });
}

// Anchored at the top centre, a column grows downward as lines are added. The columns share one
// height and font size, so the same line number sits level in each.
engine::RichLabel* ListColumn(engine::GameObject& parent, const std::string& name, float x) {
  engine::RichLabel* column = Art::Label(parent, name, "", 28, {x, 0, 0}, kOrder + 3);
  column->SetAnchor(engine::TextAnchor::UpperCenter);
  return column;
}

void BuildScorerList(engine::GameObject& panel, ResultManager& result) {
  Art::Label(panel, "ScorerTitle", "得点者", 30, {0, -188, 0}, kOrder + 2);
  engine::GameObject* list = Art::Node("ScorerList", &panel, {0, -212, 0});
  result.outMinutesList = ListColumn(*list, "OutMinutes", -300);
  result.teamNameList = ListColumn(*list, "TeamName", 300);
  for (int team = 0; team < 2; ++team) {
    // The name goes 50 left of the team's centre and the points 90 right of it: -210 and -70 for
    // team 0, 110 and 250 for team 1.
    float x = team == 0 ? -160.0f : 160.0f;
    result.charaNameList[team] = ListColumn(*list, "CharaName" + std::to_string(team), x - 50);
    result.getPointList[team] = ListColumn(*list, "GetPoint" + std::to_string(team), x + 90);
  }
}

void BuildButtons(engine::GameObject& panel, ResultManager& result) {
  engine::GameObject* row = Art::Node("BtnAnchor", &panel, {0, -400, 0});
  result.btnAnchor = row;
  result.rtnButton = AddButton(*row, result, "RtnButton", "もどる", {-226, 0, 0}, &ResultManager::ClickRtnButton);
  result.titleButton = AddButton(*row, result, "TitleButton", "タイトル", {0, 0, 0}, &ResultManager::ClickTitleButton);
  result.retryButton = AddButton(*row, result, "RetryButton", "リトライ", {226, 0, 0}, &ResultManager::ClickRetryButton);
  // The share buttons hang from the panel, not from the row, so they stay in place when
  // HideRetryRow moves the row.
  AddButton(panel, result, "LineButton", "LINE", {-120, -490, 0}, &ResultManager::ClickLineButton);
  AddButton(panel, result, "TwitterButton", "ツイート", {120, -490, 0}, &ResultManager::ClickTwitterButton);
}

}  // namespace

void ResultTemplate::Build(engine::GameObject& root) {
  root.SetLayer(0);
  auto* result = root.AddComponent<ResultManager>();
  Art::Panel(root, "Dim", "result_dim_fade", {}, {1000, 1400}, kOrder)->SetColor({0, 0, 0, 0.55f});
  engine::GameObject* panel = Art::Node("Panel", &root);
  Art::Panel(*panel, "Back", "result_panel", {0, 40, 0}, {690, 1150}, kOrder + 1);
  result->effectAnchor = Art::Node("EffectAnchor", panel, {0, 530, 0});
  // The 0 in this sprite name is what ShowMultiProduction replaces with the winner's digit. The
  // mark stays hidden until then, as the other modes don't use it.
  result->playerMarkBig = Art::Picture(*panel, "PlayerMarkBig", "mark_player_0", {-130, 530, 0}, kOrder + 4);
  result->playerMarkBig->gameObject().SetActive(false);
  for (int team = 0; team < 2; ++team) {
    result->schoolNameText[team] =
        Art::Label(*panel, "SchoolName" + std::to_string(team), "", 30, {team == 0 ? -165.0f : 165.0f, 445, 0}, kOrder + 2);
  }
  Art::Label(*panel, "Versus", "VS", 34, {0, 445, 0}, kOrder + 2);
  result->scoreTable = ScoreTableTemplate::Build(*panel, {0, 70, 0}, kOrder + 2);
  BuildScorerList(*panel, *result);
  BuildButtons(*panel, *result);
}
