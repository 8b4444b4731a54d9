/*
 * Places the common parts of a setup screen around the centre of a 750 by 1334 layout. The sorting
 * orders stack them: background -10, title band -5, title 0, then the buttons above.
 */
#include "setup/common/SetupTemplate.h"

#include "framework/widgets/ButtonController.h"

namespace setup_template {
using namespace setup_ui;

void Frame(engine::GameObject& screen, const Art& art, const std::string& titleSprite) {
  Panel(screen, "Background", art, "desk_panel", {0, 0, kBackgroundDepth}, {750, 1334}, kScreenOrder - 10, kDesk);
  Panel(screen, "TitleBand", art, "title_band_panel", {0, 590, 0}, {750, 120}, kScreenOrder - 5, kAccent);
  Picture(screen, "Title", art, titleSprite, {0, 590, 0}, kScreenOrder);
}

// Its right edge is at 315 + 40 = 355, inside the half width of 375.
ButtonController* HelpButton(engine::GameObject& screen, const Art& art, std::function<void()> onClick) {
  return Button(screen, "HelpBtn", art, "btn_help", {315, 590, 0}, {80, 80}, "？", 40, kScreenOrder + 1,
                std::move(onClick), kBlue);
}

// Mirrors the decision button: this one spans x -320 to -40 and the other 40 to 320, leaving 80
// between them.
ButtonController* ReturnButton(engine::GameObject& screen, const Art& art, std::function<void()> onClick) {
  return Button(screen, "ReturnBtn", art, "btn_return", {-180, -470, 0}, {280, 100}, "戻る", 40, kScreenOrder + 5,
                std::move(onClick), kGrey);
}

ButtonController* DecisionButton(engine::GameObject& screen, const Art& art, std::function<void()> onClick) {
  return Button(screen, "DecisionBtn", art, "btn_decision", {180, -470, 0}, {280, 100}, "決定", 40,
                kScreenOrder + 5, std::move(onClick), kAccent);
}

}  // namespace setup_template
