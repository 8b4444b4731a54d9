/*
 * Two numbers drive the label: havePoint is the target read from the save data, and showHavePoint
 * is what is drawn and follows it in Update.
 */
#include "data/points/HavePointDisplay.h"

#include <cstdlib>

#include "data/save/GameSaveData.h"
#include "engine/sprite/TextRenderer.h"
#include "framework/dialogs/DM.h"
#include "framework/debug/DebugManager.h"

void HavePointDisplay::OnEnable() {
  // Both numbers start equal, so enabling the label shows the balance at once without counting.
  havePoint = GameSaveData::GetHavePoint();
  showHavePoint = havePoint;
  Show();
}

void HavePointDisplay::Update() {
  if (showHavePoint == havePoint) return;
  const int gap = havePoint - showHavePoint;
  // The step is never larger than the gap, so the count cannot overshoot: a gap of 20 goes 11, 2,
  // 1, 0.
  const int step = std::abs(gap) >= COUNT_STEP ? COUNT_STEP : 1;
  showHavePoint += gap > 0 ? step : -step;
  Show();
}

void HavePointDisplay::UpdateDisplay() { havePoint = GameSaveData::GetHavePoint(); }

void HavePointDisplay::ClickDebug() {
#ifdef QUORVEL_DEBUG_TOOLS
  if (!DebugManager::IsDebugOn()) return;
  GameSaveData::AddHavePoint(DEBUG_POINT, true);
  if (auto dm = DM::Instance()) dm->OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, DM::List({"5000Pを", "獲得しました"})});
  UpdateDisplay();
#endif
}

void HavePointDisplay::Show() {
  if (havePointText) havePointText->SetText(std::to_string(showHavePoint) + addText);
}
