/*
 * Moves one object between a start and an end position by drag, scroll bar or glide. It switches
 * between two states: StateScrollCheck reads the input and lets the object coast, and
 * StateAutoScroll glides to autoScrollPos and then hands back. A released drag ends in a glide,
 * either to an anchor or to the nearest place inside the bounds. Start has to run first, because
 * startPos, endPos and maxScrollLength are the base for the clamping, the knob value and the
 * anchor search.
 */
#include "framework/input/ScrollManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "framework/geometry/CalcManager.h"
#include "framework/input/ScrollBarManager.h"
#include "framework/input/TouchManager.h"

namespace {
using engine::Vector3;
using SCROLL_TYPE = ScrollManager::SCROLL_TYPE;
using SCROLL_DIR = ScrollManager::SCROLL_DIR;

// Applied once per touch step, so a speed of 10 falls to 9 and then 8.1.
constexpr float kDragDecay = 0.9f;
constexpr float kScrollMoveLength = 50.0f;
constexpr float kSlowCoastFactor = 0.1f;

// Keeps the scroll ratios finite when start and end coincide on an axis.
float NonZero(float v) { return v == 0.0f ? 1.0f : v; }

// Clamps one coordinate: `towardsGreater` when the end lies at a greater value than the start.
float ClampAxis(float v, float start, float end, float margin, bool towardsGreater) {
  // With start 0, end 100 and margin 10, 130 becomes 110 and -20 becomes -10. With the end at -100
  // the other branch turns -130 into -110.
  if (towardsGreater) {
    if (v > end + margin) return end + margin;
    if (v < start - margin) return start - margin;
  } else {
    if (v < end - margin) return end - margin;
    if (v > start + margin) return start + margin;
  }
  return v;
}

// The edge bit an axis reports: `lowBit` at or below its lower bound, `highBit` at or above its
// upper bound; the end bound is tested first.
int EdgeBit(float v, float start, float end, bool towardsGreater, SCROLL_TYPE lowBit, SCROLL_TYPE highBit) {
  float lower = towardsGreater ? start : end;
  float upper = towardsGreater ? end : start;
  // Resting exactly on a bound counts as reaching it. Where start and end are equal both tests
  // hold, and the order below lets the end win.
  bool atLower = v <= lower;
  bool atUpper = v >= upper;
  if (towardsGreater) {
    if (atUpper) return static_cast<int>(highBit);
    if (atLower) return static_cast<int>(lowBit);
  } else {
    if (atLower) return static_cast<int>(lowBit);
    if (atUpper) return static_cast<int>(highBit);
  }
  return 0;
}
}  // namespace

Vector3 ScrollManager::LocalPos() const { return scrollObj ? scrollObj->transform().localPosition() : Vector3{}; }

void ScrollManager::SetLocalPos(Vector3 p) {
  if (scrollObj) scrollObj->transform().SetLocalPosition(p);
}

engine::Transform& ScrollManager::GetScrollObj() const {
  // Gives callers a transform to use even before Start has filled scrollObj.
  return scrollObj ? scrollObj->transform() : transform();
}

void ScrollManager::Start() {
  // Comes before LocalPos is read, which gives zero without an object.
  if (!scrollObj) scrollObj.Reset(&gameObject());
  scrollObjParent.Reset(scrollObj->parent());
  startPos = LocalPos();
  touchDownObjPos = startPos;
  // The last anchor sets the end and takes precedence over endAnchor. With neither, endPos keeps
  // the value it had.
  if (!autoScrollAnchor.empty()) {
    endPos = autoScrollAnchor.back();
  } else if (endAnchor) {
    endPos = endAnchor->transform().localPosition();
  }
  isTouch = false;
  isAutoScroll = false;
  isDisable = false;
  isScroll = false;
  Vector3 d = endPos - startPos;
  // Distances without sign; the direction comes from the scroll types.
  maxScrollLength = {std::fabs(d.x), std::fabs(d.y), std::fabs(d.z)};
  autoScrollAnchorBuf.assign(autoScrollAnchor.size(), Vector3{});
  isOver = 0;
  nowAnchorNo = 0;
  if (isScrollBar && scrollBarManager) scrollBarManager->SetKnobValue(0.0f);
  SetState(StateMethod(this, &ScrollManager::StateScrollCheck));
}

void ScrollManager::Update() {
  StateBaseClass::Update();
  // Follows the base update so that the anchor number, and then the knob, match the position it
  // leaves. Input steps therefore work with the number found one frame earlier.
  nowAnchorNo = CheckNowScrollAnchorNo();
  UpdateKnob();
}

void ScrollManager::UpdateKnob() {
  // While the knob is held it drives the list, so the list must not write the knob back. With
  // several axes active, the last one written here decides the knob.
  if (!isScrollBar || !scrollBarManager || isTouchScrollBarKnob) return;
  if (scrollTypeVertical != SCROLL_TYPE::NONE)
    scrollBarManager->SetKnobValue(GetNowScrollPer(SCROLL_DIR::VERTIVAL, scrollTypeVertical));
  if (scrollTypeHorizon != SCROLL_TYPE::NONE)
    scrollBarManager->SetKnobValue(GetNowScrollPer(SCROLL_DIR::HORIZONTAL, scrollTypeHorizon));
  if (scrollTypeDepth != SCROLL_TYPE::NONE)
    scrollBarManager->SetKnobValue(GetNowScrollPer(SCROLL_DIR::BACK, scrollTypeDepth));
}

bool ScrollManager::IsGliding() const { return IsState(StateMethod(const_cast<ScrollManager*>(this), &ScrollManager::StateAutoScroll)); }

void ScrollManager::StateScrollCheck() {
  // Stops input and coasting; a glide already running is another state and goes on.
  if (isDisable || isAllDisable) return;
  ScrollBarStep();
  TouchStep();
}

void ScrollManager::ScrollBarStep() {
  if (!isScrollBar || !scrollBarManager) return;
  engine::Ref<TouchManager> touch = TouchManager::Instance();
  // Still holds the value of the previous step, so the frame of the release applies the final knob
  // position once more and then settles the list.
  if (isTouchScrollBarKnob) {
    float value = scrollBarManager->GetScrollValue();
    if (scrollTypeVertical != SCROLL_TYPE::NONE) SetScrollPosPer(SCROLL_DIR::VERTIVAL, value);
    if (scrollTypeHorizon != SCROLL_TYPE::NONE) SetScrollPosPer(SCROLL_DIR::HORIZONTAL, value);
    if (scrollTypeDepth != SCROLL_TYPE::NONE) SetScrollPosPer(SCROLL_DIR::BACK, value);
    if (touch && touch->CheckTouchUp()) {
      if (!autoScrollAnchor.empty()) {
        // False lets the knob page on from whichever anchor is nearest, not just from the one
        // where the hold began.
        ForcingMove(PagingTarget(false));
      } else {
        MovePos(LocalPos());
      }
    }
  }
  bool held = scrollBarManager->GetIsKnobTouch();
  // Taken on the first held frame, before the knob has moved the list.
  if (held && !isTouchScrollBarKnob) anchorNoWhenTouch = nowAnchorNo;
  isTouchScrollBarKnob = held;
}

void ScrollManager::TouchStep() {
  engine::Ref<TouchManager> touch = TouchManager::Instance();
  if (!touch) return;
  if (touch->CheckTouchDown()) {
    // Recorded for a touch anywhere, not just inside the area, since GetScrollLength measures from
    // it.
    touchDownObjPos = LocalPos();
    anchorNoWhenTouch = nowAnchorNo;
    if (!isTouch) {
      Vector3 own = transform().position();
      const ScrollTourchArea& a = scrollTourchArea;
      // The edges are offsets from this object's position: left -100 and right 300 give a centre
      // 100 to the right and a width of 400.
      scrollTouchAreaCenterBuf = {own.x + (a.left + a.right) / 2.0f, own.y + (a.top + a.bottom) / 2.0f, own.z};
      scrollTouchAreaSizeBuf = {a.right - a.left, a.top - a.bottom, 0.0f};
      isTouch = touch->CheckTouchInArea(scrollTouchAreaCenterBuf, scrollTouchAreaSizeBuf);
    }
  }
  if (touch->CheckTouchUp()) {
    isTouch = false;
  } else if (touch->CheckTouchMove() && isTouch && !isScroll) {
    engine::Vector2 travel = touch->MoveVec2Length();
    // Both axes have to reach their needed length before the touch counts as a scroll; until then
    // it may still be a tap.
    if (travel.x >= effectiveNeedLength.x && travel.y >= effectiveNeedLength.y) isScroll = true;
  }
  if (touch->CheckTouchUp() && !autoScrollAnchor.empty()) {
    isAutoScroll = true;
    // With anchors there is no coasting: speed zero lets ReleaseDrag pick an anchor in this same
    // frame if a scroll was under way.
    accele = Vector3{};
  }
  if (isTouch && isScroll) {
    Vector3 delta = touch->GetMouseDeltaPos();
    // UP, LEFT and FAR take the finger's movement as it is, their opposites take it reversed.
    // Depth uses the vertical movement, as a touch has no z.
    if (scrollTypeVertical == SCROLL_TYPE::UP) accele.y = delta.y;
    if (scrollTypeVertical == SCROLL_TYPE::DOWN) accele.y = -delta.y;
    if (scrollTypeHorizon == SCROLL_TYPE::LEFT) accele.x = delta.x;
    if (scrollTypeHorizon == SCROLL_TYPE::RIGHT) accele.x = -delta.x;
    if (scrollTypeDepth == SCROLL_TYPE::FAR) accele.z = delta.y;
    if (scrollTypeDepth == SCROLL_TYPE::NEAR) accele.z = -delta.y;
  }
  // Comes after the assignment, so a finger movement of 10 moves the object by 9, and the first
  // coasting step after release by 8.1.
  accele *= kDragDecay;
  if (scrollObj) scrollObj->transform().Translate(accele);
  // The overrun margin is allowed here, so a drag can pull the object past its ends.
  SetLocalPos(CheckScrollArea(true));
  // Ends coasting at a bound. A held drag sets the speed anew on the next frame and can still pull
  // further. After release, the zero speed lets ReleaseDrag glide an overrun object back to the
  // bound.
  if (IsOutScrollArea()) accele = Vector3{};
  if (isTouch || !isScroll) return;
  ReleaseDrag();
}

void ScrollManager::ReleaseDrag() {
  float speed = accele.Magnitude();
  if (isAutoScroll) {
    if (speed <= startAutoScrollSpeed) ForcingMove(PagingTarget(true));
    return;
  }
  // Without anchors the object coasts longer, down to a tenth of the paging speed. The clamp in
  // MovePos then gives the glide its target: the current place, or the bound if the object lies
  // beyond it.
  if (speed <= kSlowCoastFactor * startAutoScrollSpeed) MovePos(LocalPos());
}

// The anchor a release settles on: the nearest, or its neighbour on the side the object has
// passed when it lies more than autoScrollNeedLength away in x (with onlyFromTouchAnchor, only
// while the nearest is still the anchor of the touch-down).
int ScrollManager::PagingTarget(bool onlyFromTouchAnchor) const {
  // Needs at least one anchor, because the list is indexed directly below.
  int target = ClampAnchor(nowAnchorNo);
  float x = LocalPos().x;
  float anchorX = autoScrollAnchor[target].x;
  bool far = std::fabs(x - anchorX) > autoScrollNeedLength;
  if (far && (!onlyFromTouchAnchor || nowAnchorNo == anchorNoWhenTouch)) {
    // A smaller x leads to the next number, so this expects anchors that run to the left. With
    // start 0, anchors at 0, -300 and -600 and a needed length of 50, a drag from anchor 0 to -80
    // settles on anchor 1.
    target = x < anchorX ? target + 1 : target - 1;
  }
  // A pull beyond the first or last anchor falls back to that anchor.
  return std::clamp(target, 0, static_cast<int>(autoScrollAnchor.size()) - 1);
}

void ScrollManager::StateAutoScroll() {
  Vector3 pos = LocalPos();
  // On a list with one active axis, the target takes the current values of the other two, so the
  // glide moves along that axis alone.
  if (scrollTypeVertical != SCROLL_TYPE::NONE) {
    autoScrollPos.x = pos.x;
    autoScrollPos.z = pos.z;
  }
  if (scrollTypeHorizon != SCROLL_TYPE::NONE) {
    autoScrollPos.y = pos.y;
    autoScrollPos.z = pos.z;
  }
  if (scrollTypeDepth != SCROLL_TYPE::NONE) {
    autoScrollPos.x = pos.x;
    autoScrollPos.y = pos.y;
  }
  // Covers a share of the remaining distance per step. At speed 10 and a step of 0.02 seconds the
  // share is 0.2, so 100 becomes 80 and then 64.
  pos = pos + (autoScrollPos - pos) * autoScrollSpeed * DELTA_TIME();
  SetLocalPos(pos);
  // The steps shrink with the distance, so a stop length is needed, after which the object is put
  // exactly on its target.
  if (CalcManager::Length(pos, autoScrollPos) > stopAutoScrollLength) return;
  SetLocalPos(autoScrollPos);
  isAutoScroll = false;
  SetState(StateMethod(this, &ScrollManager::StateScrollCheck));
  // The next drag has to pass the needed length again before it scrolls.
  isScroll = false;
  accele = Vector3{};
}

// Returns the clamped position without moving the object; the caller has to set it.
Vector3 ScrollManager::CheckScrollArea(bool overFlg) { return CheckScrollArea(LocalPos(), overFlg); }

Vector3 ScrollManager::CheckScrollArea(Vector3 pos, bool overFlg) {
  scrollOverLengthTemp = overFlg ? scrollOverLength : Vector3{};
  const Vector3& m = scrollOverLengthTemp;
  if (scrollTypeVertical != SCROLL_TYPE::NONE)
    pos.y = ClampAxis(pos.y, startPos.y, endPos.y, m.y, scrollTypeVertical == SCROLL_TYPE::UP);
  if (scrollTypeHorizon != SCROLL_TYPE::NONE)
    pos.x = ClampAxis(pos.x, startPos.x, endPos.x, m.x, scrollTypeHorizon == SCROLL_TYPE::RIGHT);
  if (scrollTypeDepth != SCROLL_TYPE::NONE)
    pos.z = ClampAxis(pos.z, startPos.z, endPos.z, m.z, scrollTypeDepth == SCROLL_TYPE::FAR);
  return pos;
}

bool ScrollManager::IsOutScrollArea() {
  // Rebuilt on each call, with one bit per active axis that touches a bound. An object resting at
  // its start already counts as out.
  isOver = 0;
  Vector3 p = LocalPos();
  if (scrollTypeVertical != SCROLL_TYPE::NONE)
    isOver |= EdgeBit(p.y, startPos.y, endPos.y, scrollTypeVertical == SCROLL_TYPE::UP, SCROLL_TYPE::UP,
                      SCROLL_TYPE::DOWN);
  if (scrollTypeHorizon != SCROLL_TYPE::NONE)
    isOver |= EdgeBit(p.x, startPos.x, endPos.x, scrollTypeHorizon == SCROLL_TYPE::RIGHT, SCROLL_TYPE::RIGHT,
                      SCROLL_TYPE::LEFT);
  if (scrollTypeDepth != SCROLL_TYPE::NONE)
    isOver |= EdgeBit(p.z, startPos.z, endPos.z, scrollTypeDepth == SCROLL_TYPE::FAR, SCROLL_TYPE::FAR,
                      SCROLL_TYPE::NEAR);
  return isOver != 0;
}

int ScrollManager::CheckNowScrollAnchorNo() {
  if (autoScrollAnchorBuf.size() != autoScrollAnchor.size()) autoScrollAnchorBuf.assign(autoScrollAnchor.size(), Vector3{});
  Vector3 pos = LocalPos();
  // An anchor further away than the whole scroll length is ignored; if none is near enough the
  // previous number stays.
  float bound = maxScrollLength.Magnitude();
  int found = nowAnchorNo;
  for (size_t i = 0; i < autoScrollAnchor.size(); ++i) {
    Vector3 a = autoScrollAnchor[i] + startPos;
    // An inactive axis takes the object's own coordinate and so adds nothing to the distance.
    if (scrollTypeHorizon == SCROLL_TYPE::NONE) a.x = pos.x;
    if (scrollTypeVertical == SCROLL_TYPE::NONE) a.y = pos.y;
    if (scrollTypeDepth == SCROLL_TYPE::NONE) a.z = pos.z;
    autoScrollAnchorBuf[i] = a;
    float d = CalcManager::Length(pos, a);
    // The equal sign lets the later of two equally near anchors win.
    if (d <= bound) {
      bound = d;
      found = static_cast<int>(i);
    }
  }
  return found;
}

float ScrollManager::GetNowScrollPer(SCROLL_DIR dir, SCROLL_TYPE type) const {
  Vector3 p = LocalPos();
  switch (dir) {
    case SCROLL_DIR::VERTIVAL:
      // Positive from start towards end, and below 0 or above 1 during an overrun. A LEFT list
      // that starts at 0 with a length of 600 gives 150 / 600 = 0.25 at x = -150.
      return (type == SCROLL_TYPE::UP ? p.y - startPos.y : startPos.y - p.y) / NonZero(maxScrollLength.y);
    case SCROLL_DIR::HORIZONTAL:
      return (type == SCROLL_TYPE::LEFT ? startPos.x - p.x : p.x - startPos.x) / NonZero(maxScrollLength.x);
    case SCROLL_DIR::BACK:
      return (type == SCROLL_TYPE::FAR ? p.z - startPos.z : startPos.z - p.z) / NonZero(maxScrollLength.z);
  }
  return 0.0f;
}

void ScrollManager::SetScrollPosPer(SCROLL_DIR dir, float percent) {
  // The reverse of GetNowScrollPer: 0.25 on that same LEFT list gives x = -150. The value is not
  // clamped, and an axis without a scroll type is left alone.
  Vector3 p = LocalPos();
  if (dir == SCROLL_DIR::VERTIVAL && scrollTypeVertical != SCROLL_TYPE::NONE) {
    float sign = scrollTypeVertical == SCROLL_TYPE::UP ? 1.0f : -1.0f;
    p.y = startPos.y + sign * maxScrollLength.y * percent;
  } else if (dir == SCROLL_DIR::HORIZONTAL && scrollTypeHorizon != SCROLL_TYPE::NONE) {
    float sign = scrollTypeHorizon == SCROLL_TYPE::RIGHT ? 1.0f : -1.0f;
    p.x = startPos.x + sign * maxScrollLength.x * percent;
  } else if (dir == SCROLL_DIR::BACK && scrollTypeDepth != SCROLL_TYPE::NONE) {
    float sign = scrollTypeDepth == SCROLL_TYPE::FAR ? 1.0f : -1.0f;
    p.z = startPos.z + sign * maxScrollLength.z * percent;
  } else {
    return;
  }
  SetLocalPos(p);
}

// Glides to the clamped position, while the form with three numbers jumps there at once.
void ScrollManager::MovePos(Vector3 pos) { ForcingMove(CheckScrollArea(pos, false)); }

void ScrollManager::MovePos(float x, float y, float z) { SetLocalPos(CheckScrollArea(Vector3{x, y, z}, false)); }

int ScrollManager::ClampAnchor(int anchorNo) const {
  int last = static_cast<int>(autoScrollAnchor.size()) - 1;
  if (anchorNo < 0 || anchorNo > last) engine::Log::Write("ScrollManager", "アンカーがありません");
  // With no anchors last is -1, and the max keeps the clamp range valid. The result is then 0,
  // which callers must not use as an index.
  return std::clamp(anchorNo, 0, std::max(last, 0));
}

// With no anchors at all the anchor forms only log: there is nothing to clamp into.
void ScrollManager::MovePos(int anchorNo) {
  int n = ClampAnchor(anchorNo);
  if (!autoScrollAnchor.empty()) SetLocalPos(autoScrollAnchor[n]);
}

void ScrollManager::ForcingMove(int anchorNo) {
  int n = ClampAnchor(anchorNo);
  if (!autoScrollAnchor.empty()) ForcingMove(autoScrollAnchor[n]);
}

void ScrollManager::ForcingMove(Vector3 pos) {
  // Used as given, without a clamp to the bounds. A call during a glide replaces its target.
  autoScrollPos = pos;
  SetState(StateMethod(this, &ScrollManager::StateAutoScroll));
}

void ScrollManager::ForcingMove(float x, float y, float z) { ForcingMove(Vector3{x, y, z}); }

void ScrollManager::SetEndAnchorPos(Vector3 localPos) { SetEndAnchorPos(localPos.x, localPos.y, localPos.z); }

void ScrollManager::SetEndAnchorPos(float x, float y, float z) {
  Vector3 end{x, y, z};
  if (endAnchor) {
    endAnchor->transform().SetLocalPosition(end);
    end = endAnchor->transform().localPosition();
  }
  endPos = end;
  Vector3 d = endPos - startPos;
  // Has to follow each change of endPos, or the knob ratio and the anchor search would use the old
  // length.
  maxScrollLength = {std::fabs(d.x), std::fabs(d.y), std::fabs(d.z)};
  if (isScrollBar && scrollBarManager) scrollBarManager->SetKnobValue(0.0f);
}

void ScrollManager::SetAutoScrollAnchor(const std::vector<Vector3>& pos, int num) {
  // A count beyond the vector is cut to its size, and a negative one clears the anchors. The end
  // position and scroll length are not changed here.
  int n = std::clamp(num, 0, static_cast<int>(pos.size()));
  autoScrollAnchor.assign(pos.begin(), pos.begin() + n);
  autoScrollAnchorBuf.assign(autoScrollAnchor.size(), Vector3{});
}

void ScrollManager::SetAutoScrollAnchor(const std::vector<Vector3>& pos) {
  SetAutoScrollAnchor(pos, static_cast<int>(pos.size()));
}

void ScrollManager::SetAutoScrollAnchor(const std::vector<engine::GameObject*>& objs) {
  std::vector<Vector3> pos;
  // A null object becomes a zero anchor rather than being skipped, so anchor numbers still match
  // the positions in objs.
  for (engine::GameObject* o : objs) pos.push_back(o ? o->transform().localPosition() : Vector3{});
  SetAutoScrollAnchor(pos);
}

bool ScrollManager::IsScrollMove() const { return GetScrollLength() >= kScrollMoveLength; }

// The straight distance from where the object was at the last touch-down, so a drag out and back
// again measures as zero.
float ScrollManager::GetScrollLength() const { return CalcManager::Length(LocalPos(), touchDownObjPos); }

Vector3 ScrollManager::GetScrollObjRootPos() const {
  return scrollObjParent ? scrollObjParent->transform().position() : Vector3{};
}
