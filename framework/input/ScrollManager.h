#pragma once
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/core/StateBaseClass.h"

class ScrollBarManager;

// The drag-and-flick scroller of the list screens. It moves one scroll object (local
// positions) between a start and an end per axis: it follows finger 0 while dragging, coasts
// after release with its velocity falling by a tenth each frame, springs back into range, can
// page between anchors, and can follow a scroll bar's knob. Touch positions and velocities are
// world units from TouchManager.
class ScrollManager : public StateBaseClass {
 public:
  // Per axis: the direction from the start towards the end. Bit values.
  enum class SCROLL_TYPE : int { NONE = 0, UP = 2, DOWN = 4, LEFT = 8, RIGHT = 16, NEAR = 32, FAR = 64 };
  enum class SCROLL_DIR : int { VERTIVAL = 2, HORIZONTAL = 4, BACK = 8 };
  // Edges of the touch area relative to the scroller's own world position.
  struct ScrollTourchArea {
    float top = 50.0f;
    float bottom = -50.0f;
    float left = -50.0f;
    float right = 50.0f;
  };

  // Scene data.
  SCROLL_TYPE scrollTypeVertical = SCROLL_TYPE::NONE;
  SCROLL_TYPE scrollTypeHorizon = SCROLL_TYPE::LEFT;
  SCROLL_TYPE scrollTypeDepth = SCROLL_TYPE::NONE;
  engine::Ref<engine::GameObject> scrollObj;
  engine::Ref<engine::GameObject> endAnchor;
  engine::Vector2 effectiveNeedLength{10.0f, 0.0f};
  float autoScrollSpeed = 10.0f;
  float autoScrollNeedLength = 10.0f;
  float startAutoScrollSpeed = 30.0f;
  float stopAutoScrollLength = 1.0f;
  bool isAutoScrollAnchor = false;
  std::vector<engine::Vector3> autoScrollAnchor;
  engine::Vector3 scrollOverLength{10.0f, 0.0f, 0.0f};
  ScrollTourchArea scrollTourchArea;
  engine::Color gizmosColor{0.45f, 0.75f, 0.45f, 0.25f};
  engine::Color gizmosWireColor{0.55f, 0.95f, 0.55f, 1.0f};
  bool isShowTouchArea = true;
  bool isShowScrollEndPos = true;
  bool isScrollBar = false;
  engine::Ref<ScrollBarManager> scrollBarManager;

  // Screens write isDisable and read isScroll directly; the court screen writes endPos.x.
  engine::Vector3 endPos;
  bool isDisable = false;
  bool isScroll = false;
  static inline bool isAllDisable = false;

  void Start() override;
  void Update() override;

  void MovePos(engine::Vector3 pos);
  void MovePos(float x, float y, float z);
  void MovePos(int anchorNo);
  void SetEndAnchorPos(engine::Vector3 localPos);
  void SetEndAnchorPos(float x, float y, float z);
  void SetAutoScrollAnchor(const std::vector<engine::Vector3>& pos, int num);
  void SetAutoScrollAnchor(const std::vector<engine::Vector3>& pos);
  void SetAutoScrollAnchor(const std::vector<engine::GameObject*>& objs);
  void ForcingMove(engine::Vector3 pos);
  void ForcingMove(float x, float y, float z);
  void ForcingMove(int anchorNo);

  float GetNowScrollPer(SCROLL_DIR dir, SCROLL_TYPE type) const;
  void SetScrollPosPer(SCROLL_DIR dir, float percent);
  bool IsScrollMove() const;
  engine::Transform& GetScrollObj() const;
  void SetDisableFlg(bool on) { isDisable = on; }
  static void SetAllDisableFlg(bool on) { isAllDisable = on; }
  bool IsScrollFlg() const { return isScroll; }
  bool IsTouchScrollBarKnob() const { return isTouchScrollBarKnob; }
  bool IsOverScroll(SCROLL_TYPE flg) const { return (isOver & static_cast<int>(flg)) != 0; }
  int IsOverScrollFlg() const { return isOver; }
  int GetNowAnchorNo() const { return nowAnchorNo; }
  float GetScrollLength() const;
  engine::Vector3 GetEndAnchorLocalPos() const { return endPos; }
  engine::GameObject* GetScrollObjParent() const { return scrollObjParent.get(); }
  engine::Vector3 GetScrollObjRootPos() const;
  void SetIsUnscaledDeltaTime(bool on) { SetUnscaledDeltaTime(on); }
  // Kept for the screens that call them; they have no effect.
  void SetScrollCompleteCallBack(std::function<void()>) {}
  void SettingsScrollPos() {}

  engine::Vector3 CheckScrollArea(bool overFlg);
  engine::Vector3 CheckScrollArea(engine::Vector3 pos, bool overFlg);
  bool IsOutScrollArea();
  int CheckNowScrollAnchorNo();

  bool IsAutoScroll() const { return isAutoScroll; }
  bool IsTouch() const { return isTouch; }
  engine::Vector3 GetAccele() const { return accele; }
  engine::Vector3 GetStartPos() const { return startPos; }
  engine::Vector3 GetAutoScrollPos() const { return autoScrollPos; }
  bool IsGliding() const;

 private:
  void StateScrollCheck();
  void StateAutoScroll();
  void ScrollBarStep();
  void TouchStep();
  void ReleaseDrag();
  int PagingTarget(bool onlyFromTouchAnchor) const;
  int ClampAnchor(int anchorNo) const;
  void UpdateKnob();
  engine::Vector3 LocalPos() const;
  void SetLocalPos(engine::Vector3 p);

  engine::Ref<engine::GameObject> scrollObjParent;
  engine::Vector3 startPos;
  engine::Vector3 maxScrollLength;
  bool isAutoScroll = false;
  std::vector<engine::Vector3> autoScrollAnchorBuf;
  engine::Vector3 autoScrollPos;
  engine::Vector3 scrollOverLengthTemp;
  bool isTouch = false;
  engine::Vector3 accele;
  engine::Vector3 scrollTouchAreaCenterBuf;
  engine::Vector3 scrollTouchAreaSizeBuf;
  int isOver = 0;
  int nowAnchorNo = 0;
  int anchorNoWhenTouch = 0;
  engine::Vector3 touchDownObjPos;
  bool isTouchScrollBarKnob = false;
};
