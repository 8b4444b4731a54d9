#pragma once
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/RichLabel.h"
#include "setup/catalogue/CatalogueSelectBtn.h"
#include "setup/catalogue/CatalogueSelectScreen.h"
#include "setup/common/SetupUi.h"

// Template pieces of the catalogue screens: the grid's cells, area and counts.
namespace catalogue_template {
inline constexpr float kGapX = 200.0f;
inline constexpr float kGapY = 190.0f;
inline constexpr engine::Vector2 kCellSize{180.0f, 176.0f};
inline constexpr float kGridTop = 20.0f;

// The frame, lock cover (with its icon) and no-stock fade of a grid button; the content goes
// between the frame and the covers.
void BuildButtonFrame(engine::GameObject& root, CatalogueSelectBtn& button, const setup_ui::Art& art);
// The grid area of a screen: the scroller over the anchor, the highlight frame and the bar.
void BuildGridArea(engine::GameObject& screen, CatalogueSelectScreen& scene, const setup_ui::Art& art,
                   const std::string& buttonTemplate);
// "所持数" and "使用可能" with their numbers; returns the two number labels through the anchors.
struct Counts {
  engine::GameObject* haveAnchor;
  engine::RichLabel* haveText;
  engine::GameObject* canUseAnchor;
  engine::RichLabel* canUseText;
};
Counts BuildCounts(engine::GameObject& parent, engine::Vector3 at);
// The filler "CatalogueComingSoon" of an odd count's empty cell.
void RegisterComingSoonTemplate(engine::Engine& engine);
}  // namespace catalogue_template
