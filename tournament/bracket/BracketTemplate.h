#pragma once

namespace engine {
class GameObject;
}

// Builds the bracket of eight entries ("School0".."School7", slot order) and seven match
// lines ("Line<round>_<match>") with their bracket segments, in a column down the screen's
// left with the rounds joining towards the right.
void BuildTournamentBracket(engine::GameObject& root);
