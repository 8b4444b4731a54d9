#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

// A train that passes behind the desk now and then, rattling as it goes; now and again in its
// rare colours, never twice running.
class TrainScript : public engine::Component {
 public:
  enum class Dir { LEFT = 0, RIGHT = 1 };
  static constexpr float TRAIN_SPEED = 5.0f;
  static constexpr int RARE_PERCENT = 10;
  static constexpr float SOUND_DELAY = 2.0f;

  engine::Ref<engine::GameObject> trainObj;
  std::vector<engine::Ref<engine::MeshRenderer>> trainMesh;
  std::array<std::shared_ptr<engine::Material>, 2> trainMaterial{};
  bool isMoveTrain = false;
  engine::Vector3 trainPos;
  float intervalCount = 0.0f;
  int intervalTime = 0;
  Dir dirType = Dir::LEFT;
  std::array<float, 2> initPos{-30.0f, 30.0f};
  bool isChangeColor = false;
  // How many runs have started, for the screen's observers.
  int runCount = 0;

  void Start() override;
  void Update() override;

 private:
  void StartRun();
  void StepRun(float dt);
  void EndRun();
  void ChooseColors();
  void DrawDirection();
};
