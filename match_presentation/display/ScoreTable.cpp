/*
 * Fills the table from the referee's numbers, read afresh on each call through the context the
 * owning panel sets. SettingScoreData drives the rest: it shows and fills a column per set,
 * tallies sets won, strikes out sets no longer needed and sizes the shade. Without a referee the
 * table stays as it was.
 */
#include "match_presentation/display/ScoreTable.h"

#include <cstdlib>
#include <string>

#include "data/school/SchoolData.h"
#include "framework/widgets/ColorPalet.h"
#include "match_presentation/PresentationArt.h"
#include "match/context/MatchContext.h"
#include "match/referee/MainGameManager.h"

const MainGameManager* ScoreTable::Referee() const { return context ? context->referee : nullptr; }

int ScoreTable::GetScore(int teamNo, int setNo) const {
  const MainGameManager* referee = Referee();
  return referee ? referee->GetScore(teamNo, setNo) : 0;
}

void ScoreTable::SettingScoreData(bool isPause) {
  const MainGameManager* referee = Referee();
  if (!referee) return;
  int n = referee->SelectSetNum();
  int c = referee->SetNo();
  for (int team = 0; team < 2; ++team) {
    if (schoolNameText[team]) schoolNameText[team]->SetText(SchoolData::GetCommonSchoolName(team, false));
  }
  std::array<int, 2> sets{};
  for (int s = 0; s < maxSetNum; ++s) {
    // A pause shows sets up to the current one only: with c = 1, columns 0 and 1.
    ShowColumn(s, s < (isPause ? c + 1 : n));
    if (slashAnchorList[s]) slashAnchorList[s]->SetActive(false);
    if (s >= n) continue;
    int winner = FillColumn(s, !(isPause && s >= c));
    if (winner >= 0) ++sets[winner];
  }
  // At 2-0 in a three-set match, c = 1 gives 2 >= 3 - 1, so column 2 gives way to its slash.
  if (std::abs(sets[0] - sets[1]) >= n - c) {
    for (int s = c + 1; s < n; ++s) {
      ShowColumn(s, false);
      if (slashAnchorList[s]) slashAnchorList[s]->SetActive(true);
    }
  }
  ShowShade(n);
}

void ScoreTable::ShowColumn(int s, bool show) {
  if (scorePlayerTM0[s]) scorePlayerTM0[s]->gameObject().SetActive(show);
  if (scorePlayerTM1[s]) scorePlayerTM1[s]->gameObject().SetActive(show);
}

int ScoreTable::FillColumn(int s, bool finished) {
  int a = GetScore(0, s);
  int b = GetScore(1, s);
  std::array<engine::RichLabel*, 2> labels{scorePlayerTM0[s].get(), scorePlayerTM1[s].get()};
  for (auto* label : labels) {
    // Labels are reused between calls, so an earlier winner's orange has to be cleared first.
    if (label) label->SetColor(PresentationArt::kInk);
  }
  if (labels[0]) labels[0]->SetText(std::to_string(a));
  if (labels[1]) labels[1]->SetText(std::to_string(b));
  // Equal scores, such as 0-0, count for neither team.
  if (!finished || a == b) return -1;
  int winner = a > b ? 0 : 1;
  if (labels[winner]) labels[winner]->SetColor(ColorPalet::orange);
  return winner;
}

void ScoreTable::ShowShade(int setNum) {
  if (!setFadeSprite) return;
  setFadeSprite->gameObject().SetActive(setNum != maxSetNum);
  // Three sets give (5 - 3) * 91 = 182, the height of two rows.
  if (setNum != maxSetNum) setFadeSprite->SetDimensions({SHADE_WIDTH, (maxSetNum - setNum) * SHADE_COLUMN});
}
