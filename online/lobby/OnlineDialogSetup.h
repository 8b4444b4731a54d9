#pragma once

class Scene_Online;
class TitleWidgets;
namespace engine {
class GameObject;
}

// Builds the lobby's pop-ups into the online screen's template: the battle and while-away
// dialog, the extra-battle point dialog, the win-count reward pop-up and the reward list with
// its button on the lobby. Objects are named after their components.
namespace OnlineDialogSetup {

void Build(const TitleWidgets& ui, engine::GameObject& screen, Scene_Online& online);

}  // namespace OnlineDialogSetup
