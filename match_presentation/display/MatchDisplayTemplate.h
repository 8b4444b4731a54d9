#pragma once
#include <functional>

namespace engine {
class GameObject;
}
class CharacterNameManager;
class GameUiManager;

// The match display's objects (what the original kept in the match screen's scene data),
// built on the match screen: the score row, set label, touch counter and pause button, the
// point scoreboard, the flash, the arrow marks, and the name plates.
class MatchDisplayTemplate {
 public:
  // The score row's height and the scoreboard's, in interface units from the screen's centre.
  static constexpr float HEADER_Y = 590.0f;
  static constexpr float BOARD_Y = 140.0f;

  // `onPause`: what the pause button does (the screen that holds the display decides).
  static GameUiManager* BuildDisplay(engine::GameObject& screen, std::function<void()> onPause);
  static CharacterNameManager* BuildNames(engine::GameObject& screen);
};
