#pragma once

class FieldManager;
class MainGameManager;
class MatchBall;
class MatchBanners;
class MatchController;
class MatchDisplay;
class MatchTeamControl;
class MatchTutorialReport;

// The match's managers as the others reach them. The match screen fills it in its set-up
// order; tests fill it with doubles. Every pointer lives as long as the screen.
struct MatchContext {
  MatchController* controller = nullptr;
  FieldManager* field = nullptr;
  MatchBall* ball = nullptr;
  MatchTeamControl* team = nullptr;
  MainGameManager* referee = nullptr;
  MatchDisplay* display = nullptr;
  MatchBanners* banners = nullptr;
  // Only in the tutorial.
  MatchTutorialReport* tutorial = nullptr;
};
