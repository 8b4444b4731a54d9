#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "setup/common/SetupUi.h"


// The frame every setup screen shares: the desk background with its title caption on top,
// the help button, and the return and decision buttons at the bottom.
namespace setup_template {
void Frame(engine::GameObject& screen, const setup_ui::Art& art, const std::string& titleSprite);
ButtonController* HelpButton(engine::GameObject& screen, const setup_ui::Art& art, std::function<void()> onClick);
ButtonController* ReturnButton(engine::GameObject& screen, const setup_ui::Art& art, std::function<void()> onClick);
ButtonController* DecisionButton(engine::GameObject& screen, const setup_ui::Art& art, std::function<void()> onClick);
}  // namespace setup_template
