#pragma once

namespace engine {
class GameObject;
}

// Builds the reward dialog: its four first pages, the national help's further page, the two
// uniform announcements with their model places, the page-change and return buttons.
void BuildTournamentRewardDialog(engine::GameObject& root);
