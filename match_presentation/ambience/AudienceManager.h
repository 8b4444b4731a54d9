#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "framework/core/SingletonCustom.h"

// The court's crowd: groups of spectator sprites, each given a random picture, bobbing up and
// down; the harder they cheer, the higher and quicker.
class AudienceManager : public SingletonCustom<AudienceManager> {
 public:
  enum class AnimType { NONE = 0, NORMAL = 1, EXCITE = 2, VERY_EXCITE = 3 };
  static constexpr int PICTURE_NUM = 5;

  std::vector<engine::Ref<engine::GameObject>> AudienceObj;
  bool isSwimsuit = false;
  bool isZombie = false;
  std::vector<engine::Ref<engine::GameObject>> peopleObj;
  std::vector<engine::Vector3> initPos;
  // The picture each spectator was given, in `peopleObj` order.
  std::vector<std::string> pictureName;
  AnimType animType = AnimType::NONE;

  void Start() override;
  void ChangePeopleAnim(AnimType type);
  AnimType GetAnimType() const { return animType; }

 private:
  std::string PicturePrefix() const;
  engine::Routine PlayCheer(AnimType type);
};
