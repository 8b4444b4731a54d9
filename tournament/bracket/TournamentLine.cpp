/*
 * Traces the winner's path through one match with up to three overlay segments, shown at once or
 * grown in turn. SetData must come first: it places the overlays and, for an animated line,
 * records their full lengths and shrinks them to zero. StartLineAnimation then grows the segment
 * at `animationNo`, and each finished tween calls CompAnimation, which moves on to the next.
 */
#include "tournament/bracket/TournamentLine.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

std::string TournamentLine::PointText(int _point) { return _point < 0 ? "-" : std::to_string(_point); }

// Null covers both an index outside 0 to 2 and a slot left unset, so callers need one test.
SlicedSpriteController* TournamentLine::Segment(int _index) const {
  if (_index < 0 || _index >= SEGMENT_NUM) return nullptr;
  return animationLine[static_cast<std::size_t>(_index)].get();
}

void TournamentLine::SetData(int _firstPersonPoint, int _secondPersonPoint, bool _animation, bool _playerWin,
                             float _delay) {
  animationLineLength.assign(SEGMENT_NUM, 0.0f);
  animationDelayTime = _delay;
  const std::array<int, 2> points{_firstPersonPoint, _secondPersonPoint};
  for (std::size_t i = 0; i < pointText.size(); ++i) {
    if (!pointText[i]) continue;
    pointText[i]->SetText(PointText(points[i]));
    if (_animation) {
      engine::Color c = pointText[i]->color();
      // The score is active but transparent until StartLineAnimation fades it in.
      c.a = 0.0f;
      pointText[i]->SetColor(c);
    }
    pointText[i]->gameObject().SetActive(true);
  }
  animationNo = 0;
  // A tie goes to the second side: 3 to 3 gives 1. A forfeit of -1 against 0 also gives 1, and 0
  // against -1 gives 0.
  winPlayer = _secondPersonPoint >= _firstPersonPoint ? 1 : 0;
  const auto side = static_cast<std::size_t>(winPlayer);
  if (!firstLine.empty()) {
    Cover(0, side < firstLine.size() ? firstLine[side].get() : nullptr);
  } else {
    // Rounds without first segments start their path at index 1.
    animationNo = 1;
  }
  if (!secondLine.empty()) Cover(1, side < secondLine.size() ? secondLine[side].get() : nullptr);
  if (thirdLine) Cover(2, thirdLine.get());
  for (int i = 0; i < SEGMENT_NUM; ++i) {
    SlicedSpriteController* segment = Segment(i);
    if (!segment) continue;
    if (_animation) {
      segment->gameObject().SetActive(false);
      // The length is read after Cover has sized the overlay and before it is zeroed, since it is
      // the target the growth works towards.
      animationLineLength[static_cast<std::size_t>(i)] = segment->DimensionsX();
      segment->SetDimensionsX(0.0f);
    } else {
      segment->gameObject().SetActive(true);
    }
    segment->SetColor32(_playerWin ? ownColor : defColor);
  }
  lineAnimation = _animation;
}

// The overlay lies on the bracket segment, a little longer and twice as thick so it hides it.
void TournamentLine::Cover(int _segment, SlicedSpriteController* _line) {
  SlicedSpriteController* overlay = Segment(_segment);
  if (!overlay || !_line) return;
  engine::Transform& to = overlay->transform();
  const engine::Vector3 from = _line->transform().position();
  // Only x and y follow the line; the overlay keeps its own depth.
  to.SetPosition({from.x, from.y, to.position().z});
  to.SetRotation(_line->transform().rotation());
  engine::Vector2 size = _line->Dimensions();
  // A line of 100 by 6 gets an overlay of 103 by 12; the extra half thickness reaches over the
  // corner at the joint.
  overlay->SetDimensions({size.x + size.y * 0.5f, size.y * 2.0f});
}

void TournamentLine::Reset() {
  for (const auto& text : pointText)
    if (text) text->gameObject().SetActive(false);
  for (const auto& segment : animationLine)
    if (segment) segment->gameObject().SetActive(false);
  // Clearing the flag makes IsComp true and StartLineAnimation do nothing until SetData asks for
  // an animation again.
  lineAnimation = false;
}

void TournamentLine::StartLineAnimation() {
  if (!lineAnimation) return;
  GrowSegment(animationDelayTime);
  for (const auto& text : pointText) {
    if (!text) continue;
    // The tween's callbacks run on later frames, so they test this reference before touching the
    // text.
    engine::Ref<engine::TextRenderer> target = text;
    engine::Color shown = text->color();
    shown.a = 1.0f;
    engine::Tween::ColorTo(text->gameObject(), [target] { return target ? target->color() : engine::Color(); },
                           [target](engine::Color c) {
                             if (target) target->SetColor(c);
                           },
                           shown)
        .Time(ANIMATION_TIME * 0.5f)
        .Delay(animationDelayTime);
  }
}

// The growth tween names no ease, so it takes the tween layer's default.
void TournamentLine::GrowSegment(float _delay) {
  // The segment is activated before the delay has passed, but its zero length keeps it unseen. If
  // the slot is unset, the tween still runs its full time and then moves on.
  if (SlicedSpriteController* segment = Segment(animationNo)) segment->gameObject().SetActive(true);
  engine::Ref<TournamentLine> self(*this);
  engine::Tween::ValueTo(&gameObject(), 0.0f, 1.0f,
                         [self](float v) {
                           if (self) self->SetValue(v);
                         })
      .Time(ANIMATION_TIME)
      .Delay(_delay)
      .OnComplete([self] {
        if (self) self->CompAnimation();
      });
}

void TournamentLine::SetValue(float _time) {
  SlicedSpriteController* segment = Segment(animationNo);
  if (!segment || animationNo >= static_cast<int>(animationLineLength.size())) return;
  // `_time` runs from 0 to 1, the same value as ANIMATION_TIME, so the quotient is a fraction that
  // ends at full length: 0.5 / 1 * 103 gives 51.5.
  segment->SetDimensionsX(_time / ANIMATION_TIME * animationLineLength[static_cast<std::size_t>(animationNo)]);
}

void TournamentLine::CompAnimation() {
  ++animationNo;
  // Only the first segment waits for the delay. After the last one `animationNo` stays at 3, which
  // IsComp reads as finished.
  if (animationNo < SEGMENT_NUM) GrowSegment(0.0f);
}
