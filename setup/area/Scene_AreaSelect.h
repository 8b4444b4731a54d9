#pragma once
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "setup/common/SetupScreen.h"

class AreaSelectButton;
class ScrollManager;

// The court selection, the last screen before a single or two-player match: a scrolling row of
// court thumbnails and a random button; deciding opens the pre-match loading panel, whose
// roulette decides who serves first, and its start button opens the match.
class Scene_AreaSelect : public SetupScreen {
 public:
  static constexpr int ANCHOR_COUNT = 6;

  void Start() override;
  void Update() override;

  void ClickAreaBtn(int _areaNo, bool _start);
  void ClickLeftArrowBtn();
  void ClickRightArrowBtn();
  void ClickDecisionBtn();
  void ClickReturnBtn();
  void ClickLockBtn(int _no);
  void LayerEnd(SceneManager::LayerCloseType _closeType) override;
  void ReturnScene();
  void StartCallBack();

  int BefAreaNo() const { return befAreaNo; }
  int NowAnchorNo() const { return nowAnchorNo; }
  float ScrollPer() const { return scrollPer; }

  // Scene data.
  std::vector<engine::Ref<AreaSelectButton>> selectBtnList;
  engine::Ref<engine::GameObject> selectFrameAnchor;
  // Left arrow, right arrow.
  std::array<engine::Ref<engine::GameObject>, 2> pageArrowBtn;
  engine::Ref<ScrollManager> scrollManager;
  float btnDistance = 188.5f;

 protected:
  AudioManager::BGM_INDEX Music() const override { return AudioManager::BGM_INDEX::MENU; }
  void Show() override;

 private:
  void SetUpOnce();
  void ShowArea();
  void UpdateArrows();
  void GlideToAnchor(int _no);
  float ButtonX(int _no) const;
  int StageNum() const;

  std::vector<engine::Vector3> anchorsPos;
  int anchorCount = 0;
  int nowAnchorNo = -1;
  int befAreaNo = 0;
  float scrollPer = 0.0f;
  bool isSetUp = false;
};
