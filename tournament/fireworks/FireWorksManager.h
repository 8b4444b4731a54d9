#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "tournament/fireworks/FireWorksEffect.h"
#include "tournament/fireworks/FireWorksList.h"

// The fireworks launcher: while playing, it launches a copy of a randomly drawn enabled
// template every 1 / (createRate x 0.1) seconds at a random point of its launch area (up to
// half the area's width to either side and its full height above the launcher), with random
// colours, a randomly stretched rocket and its launch and explosion sounds.
class FireWorksManager : public engine::Component {
 public:
  static constexpr const char* LOG_TAG = "FireWorksManager";

  bool isPlay = false;
  float createTime = 1.0f;
  bool isLoop = false;
  engine::Ref<FireWorksList> fireWorksList;
  engine::Ref<engine::GameObject> fireWorksCreate;
  // The launcher's box area, read every frame (its offset is not used).
  engine::Vector2 areaSize{600.0f, 700.0f};
  float width = 0.0f;
  float height = 0.0f;
  float createRate = 1.0f;
  float nowTime = 0.0f;
  std::vector<engine::Ref<FireWorksEffect>> createEffectList;
  engine::Ref<engine::ParticleSystem> effectData;
  engine::Quaternion rotate = engine::Quaternion::identity();
  float ExplosionRangeMin = 0.8f;
  float ExplosionRangeMax = 1.2f;
  float redColorMin = 0.5f, redColorMax = 1.0f;
  float greenColorMin = 0.5f, greenColorMax = 1.0f;
  float blueColorMin = 0.5f, blueColorMax = 1.0f;
  engine::Color startColor;
  int createFirworksType = 0;
  std::vector<bool> isCreateEffective;

  void Awake() override;
  void Update() override;
  void OnDisable() override { Clear(); }

  bool IsPlay() const { return isPlay; }
  void SetIsPlay(bool value);
  bool IsLoop() const { return isLoop; }
  void SetIsLoop(bool value) { isLoop = value; }
  void Clear();
  void FadeOut(float _speed);
  int FireworksTypeNum() const { return fireWorksList ? fireWorksList->FireworksTypeNum() : 0; }
  void SetIsCreateEffective(bool _effective, int _index);

 private:
  float Interval() const { return 1.0f / (createRate * 0.1f); }
  bool AnyKindEnabled() const;
  int DrawKind() const;
  void Launch();
  void PaintColours(FireWorksEffect& effect);
  engine::Color DrawColour();
  void PruneDestroyed();
};
