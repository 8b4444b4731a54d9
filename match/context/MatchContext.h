#pragma once

class FieldManager;
class MainGameManager;
class MatchBall;
class MatchBanners;
class MatchController;
class MatchCpuAi;
class MatchDisplay;
class MatchNamePlates;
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
  MatchNamePlates* names = nullptr;
  // The CPU's choices for a CPU side's hits; none in a match that has no CPU AI.
  MatchCpuAi* cpu = nullptr;
  // Only in the tutorial.
  MatchTutorialReport* tutorial = nullptr;
};
