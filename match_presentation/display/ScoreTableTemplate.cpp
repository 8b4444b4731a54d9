/*
 * Builds the score table's node tree under a parent and wires each label, slash and the shade into
 * the ScoreTable component, which later only fills, shows or hides them. Draw order rises from the
 * back panel through set names, scores and slashes to the shade, all relative to the caller's
 * order.
 */
#include "match_presentation/display/ScoreTableTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "match_presentation/PresentationArt.h"
#include "match_presentation/display/ScoreTable.h"

namespace {
const engine::Color kShadeColor = engine::Color::FromBytes(254, 226, 221, 210);
}  // namespace

ScoreTable* ScoreTableTemplate::Build(engine::GameObject& parent, engine::Vector3 at, int order) {
  using Art = PresentationArt;
  engine::GameObject* root = Art::Node("ScoreTable", &parent, at);
  auto* table = root->AddComponent<ScoreTable>();
  float top = 2.0f * ROW_HEIGHT;
  // The height is 566 around y = 45.5, which leaves 10 units beyond the name row at the top and
  // the fifth set's row at the bottom.
  Art::Panel(*root, "TableBack", "score_table_panel", {0, 0.5f * ROW_HEIGHT, 0}, {560, 6 * ROW_HEIGHT + 20}, order);
  for (int team = 0; team < 2; ++team) {
    float x = team == 0 ? -140.0f : 140.0f;
    table->schoolNameText[team] = Art::Label(*root, "SchoolName" + std::to_string(team), "", 28, {x, top + ROW_HEIGHT, 0}, order + 2);
  }
  for (int s = 0; s < ScoreTable::maxSetNum; ++s) {
    // Rows run from y = 182 for the first set down to -182 for the fifth.
    float y = top - s * ROW_HEIGHT;
    table->scorePlayerTM0[s] = Art::Label(*root, "Score0_" + std::to_string(s), "0", 48, {-90, y, 0}, order + 2);
    table->scorePlayerTM1[s] = Art::Label(*root, "Score1_" + std::to_string(s), "0", 48, {90, y, 0}, order + 2);
    Art::Label(*root, "SetNo" + std::to_string(s), "第" + std::to_string(s + 1) + "セット", 22, {0, y, 0}, order + 1);
    engine::Sprite* slash = Art::Picture(*root, "Slash" + std::to_string(s), "score_slash", {0, y, 0}, order + 3);
    table->slashAnchorList[s] = &slash->gameObject();
    slash->gameObject().SetActive(false);
  }
  // The y is the lower edge of the last row, half a row below its centre.
  table->setFadeSprite =
      Art::Panel(*root, "SetFade", "white", {0, top - 4.5f * ROW_HEIGHT, 0}, {ScoreTable::SHADE_WIDTH, ROW_HEIGHT}, order + 4);
  // With the pivot at the bottom, a taller shade grows upward over the last rows.
  table->setFadeSprite->SetPivot({0.5f, 0.0f});
  // A wash of the table panel's own pink: the sets a shorter match never plays fade out instead of
  // sitting under a dark block that reads as a missing picture.
  table->setFadeSprite->SetColor(kShadeColor);
  return table;
}
