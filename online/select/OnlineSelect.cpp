/*
 * Lists the owned rackets, deals them out to the cells and previews the tapped one. Show rebuilds
 * openPenList and ChangePage gives each cell a racket number; a tap goes through ClickList to
 * CreateSelectPen, which makes or reuses the model and starts the rarity animation. Two kinds of
 * index must not be mixed: cells are filled by position in openPenList, while selectPenObj is
 * indexed by racket number.
 */
#include "online/select/OnlineSelect.h"

#include <cmath>
#include <string>

#include "data/catalogue/BatListManager.h"
#include "data/save/GameSaveData.h"
#include "data/tables/GameDataParams.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/TextMesh.h"
#include "engine/tween/Tween.h"
#include "framework/screens/SceneManager.h"
#include "online/select/OnlineEraserSetting.h"
#include "online/select/OnlineSelectList.h"
#include "online/select/ParamGauge.h"
#include "online/select/SelectPageRule.h"
#include "framework/widgets/TitleWidgets.h"

namespace {

engine::Color RarityColor(float alpha) {
  engine::Color color = OnlineSelect::RARITY_COLOR;
  color.a = alpha;
  return color;
}

}  // namespace

OnlineSelect::OnlineSelect()
    : OnlineLayer(Scene_Online::STATE_TYPE::SELECT),
      selectPenObj(static_cast<size_t>(GameDataParams::GetRacketNum())) {}

SelectPanels::Panels OnlineSelect::Panels() const { return {textFrame, eraserFrame, selectFrame, buttonFrame}; }

void OnlineSelect::Show() {
  // The base switches the frame on, drops a hide still pending and makes this the current layer.
  OnlineLayer::Show();
  // Placed before the delay, so the panels are not seen at their rest places during the half
  // second until they slide in.
  SelectPanels::PlaceAtStart(Panels());
  Invoke("ShowInvoke", SHOW_DELAY, [this] { ShowInvoke(); });
  // Read afresh at each showing, so newly unlocked rackets appear. The page count and the cells
  // depend on this list and must follow it; page itself is kept.
  ListOwnedRackets();
  pageMax = static_cast<int>(openPenList.size()) / CELL_NUM;
  ChangePage();
}

void OnlineSelect::ShowInvoke() { SelectPanels::SlideIn(Panels()); }

void OnlineSelect::Hide(float time) {
  // A slide-in still pending would bring the panels back over the next layer.
  CancelInvoke("ShowInvoke");
  SelectPanels::SlideOut(Panels());
  OnlineLayer::Hide(time);
}

void OnlineSelect::ListOwnedRackets() {
  openPenList.clear();
  for (int no = 0; no < GameDataParams::GetRacketNum(); ++no) {
    if (GameSaveData::IsUnlockBat(no, GameSaveData::BAT_COLOR_TYPE::COLOR_0)) openPenList.push_back(no);
  }
}

void OnlineSelect::ChangePage() {
  // The marker belongs to a cell, not to a racket, so it goes off when the cells change; the
  // preview stays.
  if (selectObjRenderer) selectObjRenderer->SetEnabled(false);
  const int tableLength = static_cast<int>(OnlineEraserSetting::EraserTable().size());
  for (int i = 0; i < CELL_NUM; ++i) {
    OnlineSelectList* cell = onlineSelectList[i].get();
    if (!cell) continue;
    cell->gameObject().SetActive(false);
    // Cell 3 of page 2 is position 27, the 28th owned racket. A position past the end of either
    // list leaves its cell switched off.
    const int position = i + page * CELL_NUM;
    if (position < tableLength && position < static_cast<int>(openPenList.size())) {
      cell->gameObject().SetActive(true);
      cell->SetRacket(openPenList[static_cast<size_t>(position)]);
    }
  }
}

void OnlineSelect::TurnPage(int newPage) {
  PlayButtonSound();
  page = newPage;
  ChangePage();
}

void OnlineSelect::ClickArrowRight() { TurnPage(SelectPageRule::Right(page, pageMax)); }
void OnlineSelect::ClickArrowRight2() { TurnPage(SelectPageRule::Right2(page, pageMax)); }
void OnlineSelect::ClickArrowLeft() { TurnPage(SelectPageRule::Left(page, pageMax)); }
void OnlineSelect::ClickArrowLeft2() { TurnPage(SelectPageRule::Left2(page, pageMax)); }

void OnlineSelect::ClickReturn() {
  PlayButtonSound();
  // The tap sounds even while an access is running, but the layer does not change then.
  if (Scene_Online::IsAccessing() || !sceneOnline) return;
  sceneOnline->ToProfile(Scene_Online::LAYER_TIME);
}

void OnlineSelect::ClickChange() { ClickReturn(); }

void OnlineSelect::ClickAbilityHelpButton() {
  auto manager = SceneManager::Instance();
  if (manager && manager->GetFadeFlg()) return;
  PlayButtonSound();
}

void OnlineSelect::ClickList(int i) {
  if (i < 0 || i >= CELL_NUM || !onlineSelectList[i]) return;
  PlayButtonSound();
  OnlineSelectList& cell = *onlineSelectList[i];
  CreateSelectPen(cell.index);
  if (!selectObjRenderer) return;
  engine::Transform& marker = selectObjRenderer->transform();
  // Only x and y come from the cell; the marker keeps its own depth.
  const engine::Vector3 at = cell.transform().position();
  marker.SetPosition({at.x, at.y, marker.position().z});
  // Nothing else shows the marker, so the tap does.
  selectObjRenderer->SetEnabled(true);
}

engine::GameObject* OnlineSelect::MakePreview(int _no) {
  if (!racketListManager || !selectRacketAnchor) return nullptr;
  engine::GameObject* model = racketListManager->InstantiateObj(
      _no, selectRacketAnchor->transform().position(), engine::Quaternion::identity());
  if (!model) return nullptr;
  const GameDataParams::RacketData row = GameDataParams::GetRacketData(_no);
  // Scale, angles and position are set after the parent, so they count from the anchor.
  model->SetParent(selectRacketAnchor.get());
  model->transform().SetLocalScale(row.selectScale * PREVIEW_SCALE);
  model->transform().SetEulerAngles(row.eulerAngles);
  // An offset of (40, -50) becomes (88, -110); z is dropped, so the anchor alone sets the depth.
  engine::Vector3 at = row.buttonOffset;
  at.x *= PREVIEW_OFFSET;
  at.y *= PREVIEW_OFFSET;
  at.z = 0.0f;
  model->transform().SetLocalPosition(at);
  return model;
}

void OnlineSelect::ShowOnly(int _no) {
  for (size_t slot = 0; slot < selectPenObj.size(); ++slot) {
    if (selectPenObj[slot]) selectPenObj[slot]->SetActive(static_cast<int>(slot) == _no);
  }
}

void OnlineSelect::CreateSelectPen(int _no) {
  // Only listed rackets reach here; a number outside the table has no slot and no row.
  if (_no < 0 || _no >= static_cast<int>(selectPenObj.size())) return;
  engine::Ref<engine::GameObject>& slot = selectPenObj[static_cast<size_t>(_no)];
  // A failed attempt leaves the slot empty, so the next tap on this racket tries again.
  if (!slot) slot = MakePreview(_no);
  ShowOnly(_no);
  const GameDataParams::RacketData row = GameDataParams::GetRacketData(_no);
  if (racketNameText) racketNameText->SetText(row.name);
  for (int i = 0; i < RARITY_NUM; ++i) {
    if (!rarity[i]) continue;
    const engine::Vector3 zero{0, 0, 0};
    // Rest places are read once, before AnimationRarity first raises the marks; read at each tap,
    // they could be caught in mid-drop and creep upward. Zero stands for "not read yet".
    if (rarityDefaultPos[i] == zero) rarityDefaultPos[i] = rarity[i]->transform().localPosition();
  }
  AnimationRarity(static_cast<int>(row.rarity));
}

void OnlineSelect::AnimationRarity(int _rarity) {
  // The fades of the last tap run on the layer's own object; left alone they would go on writing
  // alpha to marks cleared below.
  engine::Tween::Stop(gameObject());
  nowAnimRarityNo = 0;
  for (int i = 0; i < RARITY_NUM; ++i) {
    if (!rarity[i]) continue;
    rarity[i]->SetColor(RarityColor(0.0f));
    engine::Vector3 raised = rarityDefaultPos[i];
    raised.y += RARITY_DROP;
    rarity[i]->transform().SetLocalPosition(raised);
  }
  // The rarity counts from 0, so 2 lights three marks: they start at 0, 0.08 and 0.16 s, and the
  // last one settles at 0.46 s.
  for (int i = 0; i <= _rarity && i < RARITY_NUM; ++i) {
    const float delay = static_cast<float>(i) * RARITY_ANIM_INTERVAL;
    engine::Tween::ValueTo(&gameObject(), 0.0f, 1.0f, [this, i](float value) { SetRarityAlpha(i, value); })
        .Time(RARITY_ANIM_TIME)
        .Delay(delay)
        .Ease(engine::EaseType::linear);
    if (!rarity[i]) continue;
    engine::Tween::MoveTo(rarity[i]->gameObject(), rarityDefaultPos[i], engine::Axes::Y)
        .Local()
        .Time(RARITY_ANIM_TIME)
        .Delay(delay)
        .Ease(engine::EaseType::easeOutQuad);
  }
}

void OnlineSelect::SetRarityAlpha(int i, float _value) {
  if (i >= 0 && i < RARITY_NUM && rarity[i]) rarity[i]->SetColor(RarityColor(_value));
}

void OnlineSelect::AnimationPower(float _power) {
  if (!power) return;
  // A count still running on this text would write over the new one.
  engine::Tween::Stop(power->gameObject());
  engine::Ref<engine::TextMesh> text(power);
  // Whole numbers, a half going to the even neighbour.
  engine::Tween::ValueTo(&power->gameObject(), 0.0f, _power,
                         [text](float value) {
                           if (text) text->SetText(std::to_string(static_cast<long>(std::nearbyint(value))));
                         })
      .Time(POWER_ANIM_TIME)
      .Ease(engine::EaseType::linear);
}

void OnlineSelect::AnimationControl(float _control) {
  if (!controlGauge) return;
  engine::Tween::Stop(controlGauge->gameObject());
  // As in AnimationPower, the tween tests its own Ref at each step; here the value is passed on
  // unrounded.
  engine::Ref<ParamGauge> gauge(controlGauge);
  engine::Tween::ValueTo(&controlGauge->gameObject(), 0.0f, _control,
                         [gauge](float value) {
                           if (gauge) gauge->SetData(value);
                         })
      .Time(CONTROL_ANIM_TIME)
      .Ease(engine::EaseType::easeOutQuad);
}
