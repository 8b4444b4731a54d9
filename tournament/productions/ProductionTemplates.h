#pragma once

namespace engine {
class GameObject;
}

// The builders of the tournament screen's four productions, each laid out over the whole
// design screen with its elements hidden until played.
void BuildOpenProduction(engine::GameObject& root);
void BuildBattleStartProduction(engine::GameObject& root);
void BuildLoseProduction(engine::GameObject& root);
void BuildVictoryProduction(engine::GameObject& root);
