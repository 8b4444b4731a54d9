#pragma once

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

  static GameUiManager* BuildDisplay(engine::GameObject& screen);
  static CharacterNameManager* BuildNames(engine::GameObject& screen);
};
