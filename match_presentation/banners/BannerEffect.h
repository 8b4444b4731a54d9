#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "match/context/SetNoBanner.h"

// One banner: its text anchor slides in from where the template laid it out to x 0, holds,
// slides out to the mirrored side, and the object removes itself at the end of its life. The
// members of the family differ only in their times (and a few in how they start), so each
// member is this class with its own times (BannerEffects.h).
class BannerEffect : public SetNoBanner {
 public:
  struct Times {
    float effectTime;   // lifetime
    float realTime;     // the hold, and the window of IsViewDisplay
    float fadeInTime;   // slide in
    float fadeOutTime;  // slide out
    float outStart;     // when the slide out begins, from the start of the slide in
  };
  // The times of the banners the referee builds.
  static constexpr Times STANDARD{2.75f, 1.0f, 0.75f, 0.5f, 1.75f};

  explicit BannerEffect(Times times = STANDARD)
      : EFFECT_TIME(times.effectTime),
        EFFECT_REAL_TIME(times.realTime),
        FADE_IN_TIME(times.fadeInTime),
        FADE_OUT_TIME(times.fadeOutTime),
        OUT_START_TIME(times.outStart) {}

  const float EFFECT_TIME;
  const float EFFECT_REAL_TIME;
  const float FADE_IN_TIME;
  const float FADE_OUT_TIME;
  const float OUT_START_TIME;

  // Scene data: the lettering (one per set in the set banners) and the object that slides.
  std::vector<engine::Ref<engine::GameObject>> text;
  engine::Ref<engine::GameObject> textAnchor;

  float effectTime = 0.0f;
  float delayTime = 0.0f;

  bool IsViewDisplay() const { return effectTime < EFFECT_REAL_TIME; }
  float RemainViewDisplayTime() const;
  // Only lettering `no` stays active.
  void ActivateText(int no);

  // The referee's set number: only that set's lettering stays active.
  void SetSetNo(int setNo) override { ActivateText(setNo); }
  void Start() override;
  void Update() override;

 protected:
  // Whether the sequence and the lifetime start with the object (the rest start on Play).
  bool startOnCreate = true;
  bool isPlaying = false;
  // Starts the slide and the lifetime now; the delayed members wait a frame and their delay.
  void BeginSequence(bool delayed = false);

 private:
  engine::Routine Sequence(bool delayed);
};
