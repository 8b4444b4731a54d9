/*
 * Hands the wanted visibility straight to the match controller, keeping no state.
 */
#include "match_presentation/PracticeStick.h"

#include "match/context/MatchController.h"

void PracticeStick::Show(MatchController& controller, bool show) { controller.ShowVirtualStick(show); }
