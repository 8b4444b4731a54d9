/*
 * Alternates between waiting and running, told apart by isMoveTrain. While waiting, Update adds up
 * game time until intervalTime is reached; StartRun then starts the rattle, the delayed sound and
 * the colour choice. From the next frame StepRun moves the train along local z until it passes the
 * far end, and EndRun places it at a newly drawn end and draws the next wait.
 */
#include "match_presentation/ambience/TrainScript.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioManager.h"

namespace {
constexpr float kRattleHeight = 0.04f;
constexpr float kRattleHeightTime = 0.1f;
constexpr float kRattleSway = 0.06f;
constexpr float kRattleSwayTime = 0.12f;
}  // namespace

// Draws a side and puts the train at that side's end: LEFT starts at z -30 and runs towards 30,
// RIGHT the other way.
void TrainScript::DrawDirection() {
  dirType = engine::Random::Range(0, 2) == 0 ? Dir::LEFT : Dir::RIGHT;
  engine::Vector3 p = transform().localPosition();
  transform().SetLocalPosition({p.x, p.y, initPos[static_cast<std::size_t>(dirType)]});
}

void TrainScript::Start() {
  DrawDirection();
  // The first wait comes from a shorter range than the later ones drawn in EndRun.
  intervalTime = engine::Random::Range(5, 11);
}

void TrainScript::Update() {
  float dt = engine::Time::DeltaTime();
  if (isMoveTrain) {
    StepRun(dt);
    return;
  }
  intervalCount += dt;
  if (intervalCount < static_cast<float>(intervalTime)) return;
  intervalCount = 0.0f;
  StartRun();
}

void TrainScript::StartRun() {
  isMoveTrain = true;
  ++runCount;
  Invoke("PlayTrainSe", SOUND_DELAY, [] {
    if (auto audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::TRAIN);
  });
  if (trainObj) {
    engine::Tween::MoveTo(*trainObj, {0.0f, kRattleHeight, 0.0f}, engine::Axes::Y)
        .Local().Time(kRattleHeightTime).Ease(engine::EaseType::linear).Loop(engine::LoopType::PingPong);
    engine::Tween::MoveBy(*trainObj, {kRattleSway, 0.0f, 0.0f}, engine::Axes::X)
        .Local().Time(kRattleSwayTime).Ease(engine::EaseType::linear).Loop(engine::LoopType::PingPong);
  }
  ChooseColors();
}

void TrainScript::ChooseColors() {
  // After a rare run the first operand is false, which clears the flag without a draw.
  isChangeColor = !isChangeColor && engine::Random::Range(0, 100) < RARE_PERCENT;
  const auto& material = trainMaterial[isChangeColor ? 1 : 0];
  if (!material) return;
  for (auto& mesh : trainMesh)
    if (mesh) mesh->SetSharedMaterial(material);
}

void TrainScript::StepRun(float dt) {
  engine::Vector3 p = transform().localPosition();
  p.z += (dirType == Dir::LEFT ? 1.0f : -1.0f) * TRAIN_SPEED * dt;
  transform().SetLocalPosition(p);
  trainPos = p;
  // Tested with >= and <= because a step seldom lands exactly on the end. The 60 units take about
  // 12 seconds at speed 5.
  bool through = dirType == Dir::LEFT ? p.z >= initPos[1] : p.z <= initPos[0];
  if (through) EndRun();
}

void TrainScript::EndRun() {
  DrawDirection();
  isMoveTrain = false;
  intervalTime = engine::Random::Range(10, 21);
  if (!trainObj) return;
  // The looping tweens would not end by themselves. They stop at some point of the shake, so x and
  // y go back to 0; otherwise the next MoveBy would start from the leftover offset.
  engine::Tween::Stop(*trainObj);
  engine::Vector3 p = trainObj->transform().localPosition();
  trainObj->transform().SetLocalPosition({0.0f, 0.0f, p.z});
}
