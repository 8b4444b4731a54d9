#pragma once

namespace engine {
class GameObject;
}
class Scene_Online;
class TitleWidgets;

// Builds the lobby layer of the online screen: its four sliding groups, the two cards, the
// remaining-battles line, the buttons and the VS emblem.
class OnlineMainSetup {
 public:
  static void BuildLayer(const TitleWidgets& ui, engine::GameObject& screen, Scene_Online& online);
};
