#pragma once
#include <functional>

#include "framework/store/PreferenceKeys.h"

// The shortcuts of the catalogue screens to where a locked entry is obtained. In school
// editing each asks first, since going on drops the editor's unsaved edits; going on always
// ends the edit.
namespace catalogue_routes {
// Runs `go` at once outside school editing, else after "はい" of the discard question.
void Check(std::function<void()> go);
void MoveSceneGacha();
// "DEFINE_OPEN_RANKING" = 0, game mode NETWORK, the online screen.
void MoveSceneOnlineBattle();
// With a completed online sign-up: game mode TOURNAMENT and its screen; else the event menu.
void MoveSceneTournament();
// With a completed online sign-up: game mode RANDOM_MATCH and its screen; else the event menu.
void MoveSceneRandomMatch();
// The formation screen's forms: the screen only, no mode and no sign-up check.
void MoveSceneOnlineBattlePlain();
void MoveSceneTournamentPlain();

inline constexpr const char* DEFINE_OPEN_RANKING = PreferenceKeys::DEFINE_OPEN_RANKING;
inline constexpr const char* DEFINE_SIGN_UP = PreferenceKeys::DEFINE_SIGN_UP;
}  // namespace catalogue_routes
