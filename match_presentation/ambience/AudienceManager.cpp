/*
 * Gives each spectator a random picture and keeps the crowd bobbing at a height and pace set by
 * its mood. Start gathers the people and their resting positions, then sets the normal mood; later
 * calls to ChangePeopleAnim replace the running movement and start the matching cheer. The people,
 * positions and picture names are parallel lists, so one index must mean the same spectator in
 * each.
 */
#include "match_presentation/ambience/AudienceManager.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "match_presentation/ambience/AudienceArt.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioManager.h"

namespace {

struct Bob {
  float heightMin, heightMax, timeMin, timeMax;
  engine::EaseType ease;
};

// Heights are in local units and times in seconds for one way of the swing. The calm values serve
// every mood not named here.
Bob BobOf(AudienceManager::AnimType type) {
  switch (type) {
    case AudienceManager::AnimType::EXCITE: return {0.12f, 0.2f, 0.1f, 0.3f, engine::EaseType::easeOutQuad};
    case AudienceManager::AnimType::VERY_EXCITE: return {0.2f, 0.36f, 0.1f, 0.3f, engine::EaseType::easeOutQuad};
    default: return {0.0f, 0.08f, 0.2f, 0.4f, engine::EaseType::linear};
  }
}

void PlaySe(AudioManager::SE_INDEX se) {
  if (auto audio = AudioManager::Instance()) audio->SePlay(se);
}

}  // namespace

// The swimsuit flag wins if both are set. Start reads the flags through this method, so they must
// be set before it runs.
std::string AudienceManager::PicturePrefix() const {
  if (isSwimsuit) return "audience_beach_";
  if (isZombie) return "audience_zombie_";
  return "audience_";
}

void AudienceManager::Start() {
  for (auto& group : AudienceObj) {
    if (!group) continue;
    for (const auto& child : group->children()) {
      engine::GameObject* person = child.get();
      std::string name = PicturePrefix() + std::to_string(engine::Random::Range(0, PICTURE_NUM));
      if (auto* sprite = person->GetComponent<engine::SpriteRenderer>())
        sprite->SetImage(AudienceArt::Picture(name));
      peopleObj.emplace_back(person);
      initPos.push_back(person->transform().localPosition());
      pictureName.push_back(name);
    }
  }
  // The mood is NONE until now, so this call passes the equality test in ChangePeopleAnim and
  // starts the first bobbing.
  ChangePeopleAnim(AnimType::NORMAL);
}

void AudienceManager::ChangePeopleAnim(AnimType type) {
  if (type == animType) return;
  animType = type;
  Bob bob = BobOf(type);
  for (std::size_t i = 0; i < peopleObj.size(); ++i) {
    engine::GameObject* person = peopleObj[i].get();
    if (!person) continue;
    // The old movement is stopped and the person put back at rest first. Otherwise two movements
    // would compete, and the new one would start from wherever the old one left off.
    engine::Tween::Stop(*person);
    person->transform().SetLocalPosition(initPos[i]);
    float height = engine::Random::Range(bob.heightMin, bob.heightMax);
    // Up is turned by the person's own local rotation, so a tilted spectator bobs along its own
    // axis, in the same local space as the movement.
    engine::Vector3 up = person->transform().localRotation() * engine::Vector3::up();
    engine::Tween::MoveTo(*person, initPos[i] + up * height)
        .Local()
        .Time(engine::Random::Range(bob.timeMin, bob.timeMax))
        .Ease(bob.ease)
        .Loop(engine::LoopType::PingPong);
  }
  StartRoutine(PlayCheer(type));
}

engine::Routine AudienceManager::PlayCheer(AnimType type) {
  co_await engine::NextFrame();
  // The strongest mood plays both sounds, the middle one only the joy cheer, and the calm one
  // none.
  if (type == AnimType::EXCITE || type == AnimType::VERY_EXCITE) PlaySe(AudioManager::SE_INDEX::CHEER_JOY);
  if (type == AnimType::VERY_EXCITE) PlaySe(AudioManager::SE_INDEX::CHEER_PAFUPAFU);
}
