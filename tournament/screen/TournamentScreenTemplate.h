#pragma once

namespace engine {
class GameObject;
}

// Builds the tournament screen "Scene_Tournament": background and headline, the bracket, the
// start, return, reward and help buttons, the touch block and navigator cover, and the
// productions and dialogs the screen plays.
void BuildTournamentScreen(engine::GameObject& root);
