#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sprite/TextRenderer.h"
#include "framework/character/CharacterManager.h"

class Scene_MiniGame;

// The mini-game's result view: the points won added to the balance, and the boy guide's
// comment, voice and face chosen by the score band, with confetti for a good score.
class MiniGameResult : public engine::Component {
 public:
  static constexpr int VOICE_GOOD_OFFSET = 52;
  static constexpr int VOICE_BAD_OFFSET = 60;
  static constexpr float CHARA_SCALE = 1.1f;
  static constexpr float CRACKER_AGAIN = 0.425f;
  enum class VoiceType { VOICE_GOOD = 52, VOICE_BAD = 60 };

  // One band of the score table: the comment range [first, last] of a word list, or a fixed
  // comment and voice when `fixed` is set.
  struct Band {
    int below;  // the band holds scores under this
    int list;   // 0: wordList_0, 1: wordList_1
    int first, last;
    VoiceType voice;
    CharacterManager::FaceType face;
    bool winEffect;
    bool fixed;
  };

  static const std::array<std::string, 8> wordList_0;
  static const std::array<std::string, 5> wordList_1;
  static const char* const FIXED_WORD;
  static const Band& GetBand(int points);
  static std::string ScoreText(int points);

  engine::Ref<engine::GameObject> resultObj;
  engine::Ref<engine::TextRenderer> scoreText;
  engine::Ref<engine::TextRenderer> pointText;
  engine::Ref<engine::GameObject> charaAnchor;
  engine::Ref<engine::ParticleSystem> confettiEffect;
  engine::Ref<engine::ParticleSystem> crackerEffect;
  engine::Ref<Scene_MiniGame> scene_MiniGame;

  void ShowResult(int getTotalPoint);
  void HideResult();
  void PlayVoice(int wordNo, VoiceType type);
  void PlayWinEffect();
  void StopWinEffect();
  void ClickTitleButton();

  void Start() override { HideResult(); }
  void OnEnable() override { HideResult(); }
  void OnDisable() override;

 private:
  void SayComment(const Band& band);
};
