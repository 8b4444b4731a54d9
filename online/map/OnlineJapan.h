#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/audio/AudioManager.h"

namespace engine {
class ParticleSystem;
class UiImage;
}  // namespace engine

// The lobby's map of Japan with one marker per prefecture and a crosshair. While a rival is
// searched the crosshair roams from prefecture to prefecture; aimed at the rival's prefecture
// it travels there in an L (one axis, then the other) and its arrival tells the lobby, whose
// battle-start production then zooms the map and plays the two effects.
class OnlineJapan : public engine::Component {
 public:
  // Steps per frame: roaming, and aimed at a prefecture.
  static constexpr float RANDOM_SPEED = 2.0f;
  static constexpr float TARGET_SPEED = 4.0f;
  // A leg ends once the crosshair is this close to the marker on its axis.
  static constexpr float ARRIVE_RANGE = 4.0f;
  static constexpr float RANDOM_INTERVAL_MIN = 2.0f;
  static constexpr float RANDOM_INTERVAL_MAX = 3.0f;
  static constexpr engine::Vector2 DEFAULT_POS{-170.0f, 0.0f};
  // The map picture's rectangle, as the zoom's pivot and offset read it.
  static constexpr engine::Vector2 PIVOT_SIZE{669.0f, 560.0f};
  static constexpr engine::Vector2 OFFSET_SIZE{673.0f, 567.0f};
  static constexpr float ZOOM_SCALE = 5.0f;
  static constexpr float ZOOM_TIME = 2.0f;
  static constexpr float TARGET_EFFECT_SE_WAIT = 1.5f;
  static constexpr float FADE_EFFECT_SE_WAIT = 0.5f;

  // The lobby's PlayFase1, called once when the crosshair reaches an aimed prefecture. Set by
  // the lobby.
  std::function<void()> playFase1;
  // Set by the screen's builder: the markers by prefecture number, the crosshair, the picture
  // and what the zoom keeps in place on it, and the two effects.
  std::vector<engine::Ref<engine::GameObject>> addressObject;
  engine::Ref<engine::GameObject> target;
  engine::Ref<engine::UiImage> japan;
  engine::Ref<engine::GameObject> japanContent;
  engine::Ref<engine::ParticleSystem> targetEffect;
  engine::Ref<engine::ParticleSystem> fadeEffect;

  engine::Vector3 targetPos;
  engine::Vector3 targetMove;
  int address = 0;
  bool MoveXFlg = false;
  bool MoveYFlg = false;
  bool MoveXEndFlg = true;
  bool MoveYEndFlg = true;
  bool randomMode = false;
  float randomInterval = 0.0f;
  // Set when the crosshair reaches an aimed prefecture.
  bool productionEnd = false;
  engine::Vector2 addressPos;

  void Start() override;
  void Update() override;

  void DefaultPos();
  void SetAddressRandom();
  void RandomStart();
  void SetAddress(int _address);
  void Zoom();
  void StartTargetEffect();
  void StartFadeEffect();
  engine::Routine _SePlay(AudioManager::SE_INDEX _index, float _waitTime);

 private:
  void Aim(float speed);
  void StepX();
  void StepY();
  void Arrive();
  void UpdateRandom();
  void RandomRetarget();
};
