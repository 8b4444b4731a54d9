#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/SlicedSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/tween/Easing.h"
#include "framework/core/SingletonCustom.h"

namespace engine {
class Engine;
}

// The one guide character: a girl (0) or a boy (1) shown where the caller says, with one of
// five faces, the effect some faces bring, eyes that blink by themselves on the normal face,
// fades, and a speech bubble that sizes itself to its text and pops open after a delay.
// Everything runs on game time.
class CharacterManager : public SingletonCustom<CharacterManager> {
 public:
  enum class FaceType { SP_0 = 0, SP_1 = 1, SP_2 = 2, SP_3 = 3, NORMAL = 4, MAX = 5 };
  enum class Status { Close = 0, HalfClose = 1, Open = 2 };

  static constexpr float kFogStartSize = 90.0f;
  static constexpr float kBubbleMaxLines = 236.51f;
  static constexpr float kBubbleMaxWidth = 360.01f;
  static constexpr float kBubblePopTime = 0.3f;

  // "chara" NN "_body" and the face names, NN the type as two digits.
  static std::string BodyName(int type);
  static std::string FaceName(int type, FaceType face);
  static std::string EyeName(int type, Status eyes);

  // Registers the "CharacterManager" template and the screen build's hide hook.
  static void RegisterTemplate(engine::Engine& engine);

  void Start() override;

  void Show(int _charaType, engine::Vector3 _pos, FaceType _faceType = FaceType::NORMAL, float _scale = 1.0f,
            bool _isFade = false, float _fadeTime = 0.5f, int _colorNo = 0,
            std::optional<engine::Vector3> _rot = std::nullopt);
  void Hide(float _delay = 0.0f, bool _isFade = false, float _fadeTime = 0.5f);
  void ShowWord(const std::string& _wordText, float _delay = 0.0f);
  void HideWord();
  void HideEffect();
  void SetEffectVisible(bool _value);
  void SetRandomChara();
  void ChangeTitleVer() {}

  void MoveTo(engine::Vector3 _pos, float _time, float _delay = 0.0f, engine::EaseType _easeType = engine::EaseType::linear,
              bool _isFade = false, float _fadeFrom = 0.0f, float _fadeTo = 1.0f, float _fadeTime = 0.5f);
  void SetPosition(engine::Vector3 _pos);
  void SetVisible(bool _isVisible, bool _isFade = false, float _fadeTime = 0.5f);
  void SetExclamationNum(int _num) { exclamationNum = (_num >= 1 && _num <= 3) ? _num : 1; }
  bool IsActiveChara() const { return charaSprite && charaSprite->gameObject().activeSelf(); }
  bool IsActiveEffect() const { return isPlayEffect; }

  // Scene references.
  engine::Ref<engine::Sprite> charaSprite;
  engine::Ref<engine::Sprite> faceSprite;
  std::vector<engine::Ref<engine::Sprite>> girlHandSprite;
  engine::Ref<engine::Sprite> boyHandSprite;
  engine::Ref<engine::SpriteRenderer> chara_girl;
  engine::Ref<engine::SpriteRenderer> chara_boy;
  engine::Ref<engine::GameObject> shineEffect;
  engine::Ref<engine::GameObject> exclamationEffect;
  engine::Ref<engine::GameObject> foggyEffect;
  engine::Ref<engine::SlicedSprite> wordObj;
  engine::Ref<engine::RichLabel> wordText;
  engine::RichLabel* WordText() const { return wordText.get(); }

  int charaType = 0;
  FaceType faceType = FaceType::NORMAL;
  float scale = 1.0f;
  int randomChara = 0;
  bool isPlayEffect = false;
  int exclamationNum = 1;
  bool isBlink = false;
  Status eyeStatus = Status::Open;
  float timeBlink = 0.15f;
  float halfOpenRate = 0.05f;
  float fluctuation = 0.05f;
  float fluctTime = 0.0f;
  float threshold = 0.3f;
  float interval = 2.0f;

 private:
  void ShowEffect(FaceType _faceType);
  void SetHand(int _charaNo, FaceType _faceType);
  void StartBlink();
  void StopBlink();
  void ResetBlink();
  void SetOpenEyes();
  void SetHalfCloseEyes();
  void SetCloseEyes();
  engine::Routine RandomChangeBlink();
  void SetFadeAlpha(float _value);
  void CompleteFadeIn();
  void FadeOutStart();
  void CompleteFadeOut();
  void AnimationWord();
  // White at `alpha` on body, face and hands; the full pictures are coloured separately.
  void SetPartsAlpha(float alpha);
  void SetPicturesAlpha(float alpha);
  void FadeIn(float fadeTime);
  void FadeOut(float delay, float fadeTime);
  void HideAtOnce();

  engine::RoutineHandle blinkRoutine_;
};
