#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/sprite/TextRenderer.h"
#include "match_presentation/banners/BannerEffect.h"

// The members of the banner family. They differ from BannerEffect only in their times and
// their few entry points, so they are kept together here rather than one file each.

// The banners the referee builds.
class KickOffEffect : public BannerEffect {};
class EndGameEffect : public BannerEffect {};
// "MatchPointEffect" and "SetPointEffect".
class TextEffect : public BannerEffect {};
class OutEffect : public BannerEffect {};
// The set banners; their set number comes through BannerEffect::SetSetNo.
class StartSetEffect : public BannerEffect {};
class EndSetEffect : public BannerEffect {};

// Banners of other sports: nothing in this game builds them.
class FivePassEffect : public BannerEffect {};
class KeepForFiveEffect : public BannerEffect {};
class SafeEffect : public BannerEffect {
 public:
  SafeEffect() : BannerEffect({2.0f, 0.5f, 0.4f, 0.4f, 0.5f}) {}
};
class GoalKickEffect : public BannerEffect {
 public:
  GoalKickEffect() : BannerEffect({2.0f, 1.0f, 0.75f, 0.5f, 1.0f}) {}
};
class CornerKickEffect : public BannerEffect {
 public:
  CornerKickEffect() : BannerEffect({2.0f, 1.0f, 0.75f, 0.5f, 1.0f}) {}
};
class EndQuarterEffect : public BannerEffect {
 public:
  EndQuarterEffect() : BannerEffect({3.0f, 1.0f, 0.75f, 0.5f, 2.0f}) {}
  void SetQuarterNo(int no) { ActivateText(no); }
};

// The two members that start late: one frame and `delayTime` after creation, living that much
// longer.
class DelayedBannerEffect : public BannerEffect {
 public:
  using BannerEffect::BannerEffect;
  void SetDelay(float d);
  void Start() override { BeginSequence(true); }
};
class ThrowInEffect : public DelayedBannerEffect {
 public:
  ThrowInEffect() : DelayedBannerEffect({2.0f, 1.0f, 0.75f, 0.5f, 1.0f}) {}
};
class PerfectSetEffect : public DelayedBannerEffect {
 public:
  PerfectSetEffect() : DelayedBannerEffect({3.0f, 1.0f, 0.75f, 0.5f, 2.0f}) {}
};

// The two members whose sequence and lifetime start on Play.
class AdditionalTimeEffect : public BannerEffect {
 public:
  AdditionalTimeEffect();
  engine::Ref<engine::TextRenderer> timeText;
  void Play(int time, bool japanese = true);
};
class GoalEffect : public BannerEffect {
 public:
  GoalEffect();
  engine::Ref<engine::TextRenderer> shooterText;
  engine::Ref<engine::GameObject> ownGoalObject;
  engine::Ref<engine::GameObject> shooterObject;
  engine::Ref<engine::GameObject> threePointObject;
  // The shooter's position-type name, shirt number and name, or the own-goal label.
  void Play(const std::string& shooter, bool own, bool threePoint);
};
