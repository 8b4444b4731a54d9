#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/SlicedSprite.h"

class MainGameManager;
struct MatchContext;

// The per-set score table of the pause and result panels: a column per set, the winner of each
// finished set in orange, slashes over the sets the match no longer needed, and a shade over
// the columns a shorter match never plays.
class ScoreTable : public engine::Component {
 public:
  static constexpr int maxSetNum = 5;
  // One column of the shade.
  static constexpr float SHADE_WIDTH = 244.0f;
  static constexpr float SHADE_COLUMN = 91.0f;

  // The match whose scores it shows; set by the panel that holds it.
  MatchContext* context = nullptr;

  // Scene data.
  std::array<engine::Ref<engine::RichLabel>, 2> schoolNameText;
  engine::Ref<engine::SlicedSprite> setFadeSprite;
  std::array<engine::Ref<engine::RichLabel>, maxSetNum> scorePlayerTM0;
  std::array<engine::Ref<engine::RichLabel>, maxSetNum> scorePlayerTM1;
  std::array<engine::Ref<engine::GameObject>, maxSetNum> slashAnchorList;

  void SettingScoreData(bool isPause = false);
  int GetScore(int teamNo, int setNo) const;
  void ChangeScoreShow(int, int) {}

 private:
  const MainGameManager* Referee() const;
  void ShowColumn(int s, bool show);
  // The column's scores; returns the team that won it (-1: none, or the set in progress).
  int FillColumn(int s, bool finished);
  void ShowShade(int setNum);
};
