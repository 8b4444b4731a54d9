#pragma once
#include <array>
#include <optional>

#include "framework/audio/AudioManager.h"

namespace engine {
class GameObject;
}
struct MatchContext;

// Which court carries which living decoration, and the decorations themselves: the crowd, the
// train, the referee, the desk graffiti, the sea and the background sound. They are added to a
// court's stage object as it is built, and live and die with it.
class StageAmbience {
 public:
  enum class Crowd { NONE, NORMAL, SWIMSUIT, ZOMBIE };
  struct Row {
    Crowd crowd = Crowd::NONE;
    bool train = false;
    bool referee = false;
    bool graffiti = false;
    bool sea = false;
    std::optional<AudioManager::SE_INDEX> sound;
  };

  // The court's row; a court beyond the table has none.
  static Row ForCourt(int areaNo);
  static void Decorate(engine::GameObject& stage, int areaNo, MatchContext* context);

 private:
  static void BuildCrowd(engine::GameObject& stage, Crowd crowd);
  static void BuildTrain(engine::GameObject& stage);
  static void BuildReferee(engine::GameObject& stage, MatchContext* context);
  static void BuildGraffiti(engine::GameObject& stage);
  static void BuildSea(engine::GameObject& stage);
  static void BuildSound(engine::GameObject& stage, AudioManager::SE_INDEX se);
};
