#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sprite/TextRenderer.h"
#include "framework/widgets/Color32.h"
#include "framework/widgets/SlicedSpriteController.h"

// One match of the bracket: both scores (a forfeit's negative points as "-") and the winner's
// path traced over the bracket segments, segment after segment, green for the player's school
// and red for any other.
class TournamentLine : public engine::Component {
 public:
  static constexpr int SEGMENT_NUM = 3;
  static constexpr Color32 defColor{229, 6, 39, 255};
  static constexpr Color32 ownColor{0, 199, 105, 255};

  // The text a point shows: its decimal, or "-" for a forfeit's negative value.
  static std::string PointText(int _point);

  void SetData(int _firstPersonPoint, int _secondPersonPoint, bool _animation, bool _playerWin, float _delay = 0.0f);
  void Reset();
  void StartLineAnimation();
  void SetValue(float _time);
  void CompAnimation();
  bool IsComp() const { return animationNo >= SEGMENT_NUM || !lineAnimation; }

  // Scene data. The first and second segments hold one per side in bench order, or none.
  std::vector<engine::Ref<SlicedSpriteController>> firstLine;
  std::vector<engine::Ref<SlicedSpriteController>> secondLine;
  engine::Ref<SlicedSpriteController> thirdLine;
  std::array<engine::Ref<SlicedSpriteController>, SEGMENT_NUM> animationLine;
  std::array<engine::Ref<engine::TextRenderer>, 2> pointText;

  std::vector<float> animationLineLength;
  const float ANIMATION_TIME = 1.0f;
  float animationDelayTime = 0.0f;
  int winPlayer = 0;
  bool lineAnimation = false;
  int animationNo = 0;

 private:
  void Cover(int _segment, SlicedSpriteController* _line);
  void GrowSegment(float _delay);
  SlicedSpriteController* Segment(int _index) const;
};
