/*
 * Runs the court row: a tap saves the court at once and moves the selection frame to its button,
 * and two arrows scroll between fixed anchors. The first showing goes through Start, which sets up
 * buttons and anchors before ShowArea; later ones reach ShowArea through Show. The stored court
 * and a tap both end in ClickAreaBtn, told apart by its start flag. A decision hands StartCallBack
 * to the advert manager's load as the continuation that opens the match.
 */
#include "setup/area/Scene_AreaSelect.h"

#include <algorithm>

#include "data/catalogue/StageListManager.h"
#include "data/save/GameSaveData.h"
#include "framework/input/ScrollManager.h"
#include "framework/widgets/ButtonController.h"
#include "setup/area/AreaSelectButton.h"
#include "services/ads/AdManager.h"

namespace {
using Scene = SceneManager::SceneType;
using Dir = ScrollManager::SCROLL_DIR;
using Type = ScrollManager::SCROLL_TYPE;

constexpr float kAnchorTolerance = 0.1f;
constexpr float kFirstPage = 0.1f;
constexpr float kLastPage = 0.9f;
}  // namespace

// Also the list index of the random button, which follows the courts; 0 without a catalogue.
int Scene_AreaSelect::StageNum() const {
  auto stages = StageListManager::Instance();
  return stages ? stages->GetStageNum() : 0;
}

float Scene_AreaSelect::ButtonX(int _no) const {
  if (_no < 0 || _no >= static_cast<int>(selectBtnList.size()) || !selectBtnList[static_cast<std::size_t>(_no)]) return 0.0f;
  return selectBtnList[static_cast<std::size_t>(_no)]->gameObject().transform().localPosition().x;
}

// The scroller starts before this screen (it sits first on the object), so the first showing
// waits for it here; the one-time set-up comes first and stores nothing, so every visit
// selects, frames and scrolls to the stored court alike.
void Scene_AreaSelect::Start() {
  SetUpOnce();
  ShowArea();
}

void Scene_AreaSelect::Show() {
  if (isSetUp) ShowArea();
  ShowBottomBanner();
}

void Scene_AreaSelect::SetUpOnce() {
  engine::Ref<Scene_AreaSelect> self(this);
  for (int no = 0; no < static_cast<int>(selectBtnList.size()); ++no) {
    auto& button = selectBtnList[static_cast<std::size_t>(no)];
    if (!button) continue;
    button->SetData(no, [self](int areaNo, bool start) { if (self) self->ClickAreaBtn(areaNo, start); }, true);
    button->ChangeButtonSprite(no);
  }
  anchorCount = ANCHOR_COUNT;
  anchorsPos.clear();
  // Anchors fall from 0 in steps of the button distance: 0, -188.5, -377 and so on to -942.5 by
  // default. Both arrow searches rely on this falling order.
  for (int k = 0; k < anchorCount; ++k) anchorsPos.push_back({-btnDistance * static_cast<float>(k), 0, 0});
  if (scrollManager) scrollManager->SetEndAnchorPos(anchorsPos.back());
  UpdateArrows();
  isSetUp = true;
}

void Scene_AreaSelect::ShowArea() {
  // At full scroll the last button stands one distance right of the origin: a last button at x
  // 1131 gives 188.5 - 1131 = -942.5.
  if (scrollManager && !selectBtnList.empty()) scrollManager->endPos.x = btnDistance - ButtonX(static_cast<int>(selectBtnList.size()) - 1);
  int stored = GameSaveData::GetSelectArea();
  // A stored number outside the list selects the last court instead of no button.
  befAreaNo = stored == -1 ? StageNum() : std::clamp(stored, 0, std::max(StageNum() - 1, 0));
  ClickAreaBtn(befAreaNo, true);
  if (scrollManager) {
    // The inner min keeps the lower bound at or below 0, since std::clamp needs ordered bounds:
    // with the last button at 0 the end is 188.5, and the row stays at 0.
    float x = std::clamp(-ButtonX(befAreaNo), std::min(scrollManager->endPos.x, 0.0f), 0.0f);
    scrollManager->MovePos(engine::Vector3{x, 0, 0});
  }
}

void Scene_AreaSelect::ClickAreaBtn(int _areaNo, bool _start) {
  // The showing's own selection is never the end of a drag, though the row may have glided.
  if (!IsActive() || (!_start && scrollManager && scrollManager->IsScrollMove())) return;
  if (_areaNo < 0 || _areaNo >= static_cast<int>(selectBtnList.size())) return;
  int stages = StageNum();
  // The random button is saved as -1, so it stays random if the number of courts changes; ShowArea
  // turns -1 back into its index.
  GameSaveData::SetSelectArea(_areaNo == stages ? -1 : std::min(_areaNo, stages - 1));
  auto& button = selectBtnList[static_cast<std::size_t>(_areaNo)];
  if (selectFrameAnchor && button && button->Button()) {
    selectFrameAnchor->SetParent(&button->Button()->gameObject(), false);
    selectFrameAnchor->transform().SetLocalPosition({0, 0, 0});
    selectFrameAnchor->transform().SetLocalScale({1, 1, 1});
  }
  if (!_start) ButtonSe();
}

void Scene_AreaSelect::Update() { UpdateArrows(); }

void Scene_AreaSelect::UpdateArrows() {
  if (!scrollManager) return;
  scrollPer = scrollManager->GetNowScrollPer(Dir::HORIZONTAL, Type::LEFT);
  bool moving = scrollManager->IsScrollMove();
  bool left = true;
  bool right = true;
  // Both arrows are hidden while the row moves. At rest the left one is hidden below 0.1 and the
  // right one above 0.9.
  if (scrollPer < kFirstPage) {
    left = false;
    right = !moving;
  } else if (scrollPer > kLastPage || moving) {
    left = !moving;
    right = false;
  }
  if (pageArrowBtn[0]) pageArrowBtn[0]->SetActive(left);
  if (pageArrowBtn[1]) pageArrowBtn[1]->SetActive(right);
}

void Scene_AreaSelect::GlideToAnchor(int _no) {
  if (!scrollManager || _no < 0 || _no >= static_cast<int>(anchorsPos.size())) return;
  scrollManager->MovePos(anchorsPos[static_cast<std::size_t>(_no)]);
}

void Scene_AreaSelect::ClickRightArrowBtn() {
  if (!IsActive() || !scrollManager) return;
  float now = scrollPer * scrollManager->endPos.x;
  for (int k = 0; k < static_cast<int>(anchorsPos.size()); ++k) {
    // Takes the first anchor beyond the current position. At -188.5 the tolerance rules out the
    // anchor already reached, so -377 is chosen; with none beyond, the previous target stays.
    if (anchorsPos[static_cast<std::size_t>(k)].x < now - kAnchorTolerance) {
      nowAnchorNo = k;
      break;
    }
  }
  GlideToAnchor(nowAnchorNo);
  ButtonSe();
}

void Scene_AreaSelect::ClickLeftArrowBtn() {
  if (!IsActive() || !scrollManager) return;
  float now = scrollPer * scrollManager->endPos.x;
  for (int k = 0; k < static_cast<int>(anchorsPos.size()); ++k) {
    // Finds the first anchor at or beyond the current position and steps back one: at -200 that is
    // -377, so the row goes to -188.5. At 0 the result is -1, which GlideToAnchor ignores.
    if (anchorsPos[static_cast<std::size_t>(k)].x <= now + kAnchorTolerance) {
      nowAnchorNo = k - 1;
      break;
    }
  }
  GlideToAnchor(nowAnchorNo);
  ButtonSe();
}

void Scene_AreaSelect::ClickDecisionBtn() {
  if (!IsActive()) return;
  if (auto ads = AdManager::instance) {
    ads->ShowNativeAd(0, true);
    engine::Ref<Scene_AreaSelect> self(this);
    // The continuation runs after the load, so it tests the reference before using the screen.
    ads->NativeLoadStart([self] {
      if (self) self->StartCallBack();
    });
  }
  ButtonSe();
}

void Scene_AreaSelect::StartCallBack() {
  if (auto manager = SceneManager::Instance()) manager->HideLoadingText();
  MoveScene(Scene::MAIN_GAME);
}

void Scene_AreaSelect::ClickReturnBtn() {
  if (!IsActive()) return;
  ReturnScene();
  ButtonSe();
}

void Scene_AreaSelect::ClickLockBtn(int) {
  if (IsActive()) ButtonSe();
}

void Scene_AreaSelect::LayerEnd(SceneManager::LayerCloseType) {
  auto ads = AdManager::instance;
  // While the loading panel shows, a close request must not leave the screen under it.
  if (ads && ads->IsShowNativeAd(0)) return;
  ReturnScene();
}

void Scene_AreaSelect::ReturnScene() { MoveScene(Scene::SCHOOL_EDIT_SELECT); }
