/*
 * Runs the on-screen guide character and builds the object tree it needs. BuildCharacter hangs
 * face, hands, effects and speech bubble under one body sprite, so moving, scaling or switching
 * off the body carries them all along. Show stores the type, face and scale, and the blink, fade,
 * effect and bubble code reads them back later, so it has to come first. Fades are value tweens on
 * the manager's own object, movement is a tween on the body, blinking is a routine and the bubble
 * waits on a named Invoke. Each is therefore stopped in its own way when the character is hidden.
 */
#include "framework/character/CharacterManager.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenSystem.h"
#include "framework/core/FrameworkHooks.h"
#include "framework/character/GuideCharacterArt.h"
#include "framework/effects/ParticleScaler.h"
#include "framework/geometry/TransformExtension.h"

namespace {

std::string TwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

engine::Color White(float alpha) { return {1.0f, 1.0f, 1.0f, alpha}; }

engine::TweenSystem& Tweens(engine::Component& c) { return engine::TweenSystem::Of(c.gameObject().engine()); }

}  // namespace

std::string CharacterManager::BodyName(int type) { return "chara" + TwoDigits(type) + "_body"; }

std::string CharacterManager::FaceName(int type, FaceType face) {
  return "chara" + TwoDigits(type) + "_face_sp_" + TwoDigits(static_cast<int>(face));
}

std::string CharacterManager::EyeName(int type, Status eyes) {
  // The picture numbers run opposite to the enum values: Open (2) uses picture 00, HalfClose (1)
  // uses 01 and Close (0) uses 02. Casting the status straight to a number would swap open and
  // closed eyes.
  int index = eyes == Status::Open ? 0 : eyes == Status::HalfClose ? 1 : 2;
  return "chara" + TwoDigits(type) + "_face_" + TwoDigits(index);
}

void CharacterManager::Start() {
  // Only the body is switched off; its children go with it, while the manager's own object stays
  // active.
  if (charaSprite) charaSprite->gameObject().SetActive(false);
}

// Sets up the whole look before the body is activated at the end. Type 2 means "whichever
// SetRandomChara picked last", so charaType itself ends up holding the resolved type.
void CharacterManager::Show(int _charaType, engine::Vector3 _pos, FaceType _faceType, float _scale, bool _isFade,
                            float _fadeTime, int /*_colorNo: no colour pattern is applied*/,
                            std::optional<engine::Vector3> _rot) {
  charaType = _charaType == 2 ? randomChara : _charaType;
  faceType = _faceType;
  scale = _scale;
  if (chara_boy) chara_boy->gameObject().SetActive(charaType == 1);
  if (chara_girl) chara_girl->gameObject().SetActive(charaType == 0);
  // ShowEffect returns at once while this flag is false, and an earlier hide leaves it false, so
  // it is raised before either branch.
  isPlayEffect = true;
  if (_isFade) {
    SetPartsAlpha(0.0f);
    SetPicturesAlpha(0.0f);
    // The effect is not shown here: CompleteFadeIn brings it up once the fade has ended, using the
    // faceType stored above.
    FadeIn(_fadeTime);
  } else {
    SetPartsAlpha(1.0f);
    ShowEffect(faceType);
    SetPicturesAlpha(1.0f);
  }
  if (!charaSprite) return;
  engine::Transform& body = charaSprite->transform();
  charaSprite->SetSprite(BodyName(charaType));
  body.SetPosition(_pos);
  body.SetLocalEulerAngles(_rot.value_or(engine::Vector3{0, 0, 0}));
  if (faceSprite) {
    // The two bodies have their heads in different places, so the face moves with the type. The
    // same offsets appear in HeadCentre, which paints the head, and the girl's in BuildCharacter.
    faceSprite->transform().SetLocalPosition(charaType == 1 ? engine::Vector3{-36.5f, -2, -0.1f}
                                                            : engine::Vector3{-20.5f, 15, -0.1f});
  }
  if (faceType == FaceType::NORMAL) {
    // The normal face has no picture of its own under FaceName; StartBlink puts on the open-eyes
    // picture instead. Other faces must stop the blink first, or the routine would overwrite their
    // picture.
    StartBlink();
  } else {
    StopBlink();
    if (faceSprite) faceSprite->SetSprite(FaceName(charaType, faceType));
  }
  SetHand(charaType, faceType);
  // Depth scale is kept as it was; only width and height follow the requested scale.
  TransformExtension::SetLocalScale(body, scale, scale, body.localScale().z);
  charaSprite->gameObject().SetActive(true);
}

// Raises alpha from 0 to 1 on parts and full pictures, then lets CompleteFadeIn show the effect.
void CharacterManager::FadeIn(float fadeTime) {
  // Ends any fade still running on the manager, including one begun by MoveTo, so two tweens do
  // not write alpha in turn. A position tween belongs to the body object and carries on.
  Tweens(*this).Stop(gameObject());
  // The callbacks test this reference before use, so a tween that outlives the manager does
  // nothing.
  engine::Ref<CharacterManager> self(this);
  Tweens(*this)
      .ValueTo(&gameObject(), 0.0f, 1.0f, [self](float v) {
        if (self) self->SetFadeAlpha(v);
      })
      .Time(fadeTime)
      .Ease(engine::EaseType::linear)
      .OnComplete([self] {
        if (self) self->CompleteFadeIn();
      });
}

// Lowers alpha from 1 to 0. FadeOutStart prepares the character and CompleteFadeOut switches the
// body off, so the body stays active for as long as the fade runs.
void CharacterManager::FadeOut(float delay, float fadeTime) {
  engine::Ref<CharacterManager> self(this);
  Tweens(*this)
      .ValueTo(&gameObject(), 1.0f, 0.0f, [self](float v) {
        if (self) self->SetFadeAlpha(v);
      })
      .Time(fadeTime)
      .Delay(delay)
      .Ease(engine::EaseType::linear)
      .OnStart([self] {
        if (self) self->FadeOutStart();
      })
      .OnComplete([self] {
        if (self) self->CompleteFadeOut();
      });
}

// Blinking stops immediately, even when the fade is delayed. The delay and fade time count only
// when fading; a plain hide ignores both.
void CharacterManager::Hide(float _delay, bool _isFade, float _fadeTime) {
  StopBlink();
  if (_isFade) {
    FadeOut(_delay, _fadeTime);
    return;
  }
  HideAtOnce();
  exclamationNum = 1;
}

// Stops the fade on the manager and the movement on the body separately, since they are tweens of
// different objects. Part alpha goes back to 1 so that a fade cut off halfway does not leave the
// sprites half transparent.
void CharacterManager::HideAtOnce() {
  Tweens(*this).Stop(gameObject());
  if (charaSprite) {
    Tweens(*this).Stop(charaSprite->gameObject());
    charaSprite->gameObject().SetActive(false);
  }
  SetPartsAlpha(1.0f);
  HideEffect();
}

// Shows or hides the character as last set up by Show, without touching type, face, position or
// scale.
void CharacterManager::SetVisible(bool _isVisible, bool _isFade, float _fadeTime) {
  if (_isVisible && !_isFade) {
    SetPartsAlpha(1.0f);
    // HideEffect clears the flag, so a character that was hidden comes back without its effect
    // unless something raised the flag again in between.
    if (isPlayEffect) ShowEffect(faceType);
    SetPicturesAlpha(1.0f);
    if (charaSprite) charaSprite->gameObject().SetActive(true);
  } else if (_isVisible) {
    if (charaSprite) charaSprite->gameObject().SetActive(true);
    SetPartsAlpha(0.0f);
    FadeIn(_fadeTime);
  } else {
    StopBlink();
    if (_isFade) {
      FadeOut(0.0f, _fadeTime);
    } else {
      HideAtOnce();
    }
  }
}

// Moves the body and, if asked, changes alpha alongside it with its own duration but the same
// delay. This fade has no completion step: fading to 0 leaves the body active and the effects as
// they were.
void CharacterManager::MoveTo(engine::Vector3 _pos, float _time, float _delay, engine::EaseType _easeType, bool _isFade,
                              float _fadeFrom, float _fadeTo, float _fadeTime) {
  if (!charaSprite) return;
  Tweens(*this).MoveTo(charaSprite->gameObject(), _pos).Time(_time).Delay(_delay).Ease(_easeType);
  if (!_isFade) return;
  engine::Ref<CharacterManager> self(this);
  Tweens(*this)
      .ValueTo(&gameObject(), _fadeFrom, _fadeTo, [self](float v) {
        if (self) self->SetFadeAlpha(v);
      })
      .Time(_fadeTime)
      .Delay(_delay)
      .Ease(engine::EaseType::linear);
}

void CharacterManager::SetPosition(engine::Vector3 _pos) {
  if (charaSprite) charaSprite->transform().SetPosition(_pos);
}

// Shows the effect belonging to a face: fog for SP_3, shine for SP_0. Other faces just clear what
// was there.
void CharacterManager::ShowEffect(FaceType _faceType) {
  if (!isPlayEffect) return;
  HideEffect();
  // HideEffect has just cleared the flag, so it is set again. It therefore means that effects are
  // allowed, not that one is visible: it is true for the normal face too.
  isPlayEffect = true;
  if (_faceType == FaceType::SP_3 && foggyEffect) {
    foggyEffect->SetActive(true);
    if (engine::GameObject* fog = foggyEffect->FindChild("Foggy")) {
      // The particle size is put back to its base before the scaler receives the character's
      // scale, so nothing left by an earlier show carries over.
      if (auto* system = fog->GetComponent<engine::ParticleSystem>()) system->startSize = kFogStartSize;
    }
    if (auto* scaler = foggyEffect->GetComponent<ParticleScaler>()) scaler->SetStartSize(scale);
  } else if (_faceType == FaceType::SP_0 && shineEffect) {
    shineEffect->SetActive(true);
  }
  exclamationNum = 1;
}

void CharacterManager::HideEffect() {
  isPlayEffect = false;
  for (auto* effect : {shineEffect.get(), exclamationEffect.get(), foggyEffect.get()}) {
    if (effect) effect->SetActive(false);
  }
}

void CharacterManager::SetEffectVisible(bool _value) {
  if (_value) {
    // Must precede the call, because ShowEffect does nothing while the flag is false.
    isPlayEffect = true;
    ShowEffect(faceType);
  } else {
    HideEffect();
  }
}

// The pick stays in force until the next call, so several Show calls with type 2 give the same
// character.
void CharacterManager::SetRandomChara() { randomChara = engine::Random::Range(0, 2); }

// SP_2 and SP_3 are shown without hands. Type 0 with the normal face turns both girl hands on and
// the boy's off; type 1 with SP_3 turns all of them off. A type other than 0 or 1 leaves the hands
// as they are.
void CharacterManager::SetHand(int _charaNo, FaceType _faceType) {
  bool shown = _faceType != FaceType::SP_2 && _faceType != FaceType::SP_3;
  if (_charaNo != 0 && _charaNo != 1) return;
  for (auto& hand : girlHandSprite) {
    if (hand) hand->gameObject().SetActive(_charaNo == 0 && shown);
  }
  if (boyHandSprite) boyHandSprite->gameObject().SetActive(_charaNo == 1 && shown);
}

void CharacterManager::SetPartsAlpha(float alpha) {
  for (engine::Sprite* part : {charaSprite.get(), faceSprite.get(), boyHandSprite.get()}) {
    if (part) part->SetColor(White(alpha));
  }
  for (auto& hand : girlHandSprite) {
    if (hand) hand->SetColor(White(alpha));
  }
}

// BuildCharacter leaves both full pictures unset, so for a manager built from the template this
// changes nothing.
void CharacterManager::SetPicturesAlpha(float alpha) {
  for (engine::SpriteRenderer* picture : {chara_girl.get(), chara_boy.get()}) {
    if (picture) picture->SetColor(White(alpha));
  }
}

void CharacterManager::SetFadeAlpha(float _value) {
  SetPartsAlpha(_value);
  SetPicturesAlpha(_value);
}

void CharacterManager::CompleteFadeIn() { ShowEffect(faceType); }

// Brings the body back fully opaque, so the ramp down starts from a known state. Effects are
// switched off here because SetFadeAlpha does not reach them.
void CharacterManager::FadeOutStart() {
  if (charaSprite) charaSprite->gameObject().SetActive(true);
  SetPartsAlpha(1.0f);
  HideEffect();
  exclamationNum = 1;
  SetPicturesAlpha(1.0f);
}

// Alpha stays at the fade's last value; Show and SetVisible write it anew when the character
// returns.
void CharacterManager::CompleteFadeOut() {
  if (charaSprite) charaSprite->gameObject().SetActive(false);
}

// Restarts the blink from open eyes. The old routine is stopped first so that only one drives the
// eyes, and charaType must be set already because it selects the eye picture.
void CharacterManager::StartBlink() {
  ResetBlink();
  StopBlink();
  blinkRoutine_ = StartRoutine(RandomChangeBlink());
}

void CharacterManager::StopBlink() {
  if (blinkRoutine_) StopRoutine(blinkRoutine_);
  // With the handle emptied, stopping twice is harmless.
  blinkRoutine_ = {};
}

void CharacterManager::ResetBlink() {
  SetOpenEyes();
  isBlink = false;
}

void CharacterManager::SetOpenEyes() {
  eyeStatus = Status::Open;
  if (faceSprite) faceSprite->SetSprite(EyeName(charaType, eyeStatus));
}

void CharacterManager::SetHalfCloseEyes() {
  eyeStatus = Status::HalfClose;
  if (faceSprite) faceSprite->SetSprite(EyeName(charaType, eyeStatus));
}

void CharacterManager::SetCloseEyes() {
  eyeStatus = Status::Close;
  if (faceSprite) faceSprite->SetSprite(EyeName(charaType, eyeStatus));
}

// A small state machine over isBlink and eyeStatus. While idle it rolls every 2 seconds, and a
// roll above 0.3, about seven in ten, arms a blink. The eyes then go from open to closed, to half
// closed, and back to open. Each branch waits before looping, otherwise the loop would never give
// control back.
engine::Routine CharacterManager::RandomChangeBlink() {
  while (true) {
    if (!isBlink) {
      if (engine::Random::Range(0.0f, 1.0f) > threshold) {
        isBlink = true;
        // With a base of 0.15 and a spread of 0.05, a blink lasts 0.1 to 0.2 seconds.
        fluctTime = engine::Random::Range(-fluctuation, fluctuation);
      }
      // This wait also follows a successful roll, so the eyes close one interval after the blink
      // was armed.
      co_await engine::Wait(interval);
    } else if (eyeStatus == Status::Open) {
      SetCloseEyes();
      // The closed part takes 95% of the blink and the half-closed part the other 5%: for 0.15
      // seconds, 0.1425 and 0.0075.
      co_await engine::Wait((timeBlink + fluctTime) * (1.0f - halfOpenRate));
    } else if (eyeStatus == Status::Close) {
      SetHalfCloseEyes();
      co_await engine::Wait((timeBlink + fluctTime) * halfOpenRate);
    } else {
      SetOpenEyes();
      isBlink = false;
      co_await engine::NextFrame();
    }
  }
}

// Sizes the bubble to the text, keeps it hidden and schedules AnimationWord to place and open it.
// A new call replaces the bubble still pending or opening.
void CharacterManager::ShowWord(const std::string& _wordText, float _delay) {
  CancelInvoke();
  if (!wordObj || !wordText) return;
  Tweens(*this).Stop(wordObj->gameObject());
  wordObj->gameObject().SetActive(false);
  // The text has to be set before preferredWidth is read, since the size below depends on it.
  WordText()->SetText(_wordText);
  int lines = 1 + static_cast<int>(std::count(_wordText.begin(), _wordText.end(), '\n'));
  wordObj->transform().SetLocalScale({1, 0, 1});
  float w = WordText()->preferredWidth();
  engine::Vector2 size{std::min(40.0f * lines + 35.0f, kBubbleMaxLines), std::min(w + 60.0f, kBubbleMaxWidth)};
  wordObj->SetDimensions(size);
  // The bubble lies turned a quarter: its first dimension runs down the screen from its
  // anchor, its second across; the pivot keeps a 30-unit margin on both sides of the text.
  wordObj->SetPivot({0.0f, 144.0f / size.y});
  // The label is anchored at its right end. For a width of 200 it sits at 86 and the bubble ends
  // at 116, leaving the 30 margin; at 300 both formulas give 186, so there is no jump.
  WordText()->transform().SetLocalPosition({size.x * 0.5f, w > 300.0f ? 186.0f : w - 114.0f, -0.1f});
  engine::Ref<CharacterManager> self(this);
  // HideWord cancels by this same name, so the two strings must match.
  Invoke("AnimationWord", _delay, [self] {
    if (self) self->AnimationWord();
  });
}

void CharacterManager::HideWord() {
  CancelInvoke("AnimationWord");
  if (!wordObj) return;
  Tweens(*this).Stop(wordObj->gameObject());
  wordObj->gameObject().SetActive(false);
}

// Runs when the delay is over, so it uses the body position of that moment. The boy's bubble has a
// fixed place relative to the body and scales with it; the girl's is a fixed offset in world
// units.
void CharacterManager::AnimationWord() {
  if (!wordObj) return;
  engine::Transform& bubble = wordObj->transform();
  if (charaType == 1) {
    TransformExtension::SetLocalPositionX(bubble, -180.0f);
    TransformExtension::SetLocalPositionY(bubble, -57.0f);
  } else if (charaSprite) {
    engine::Vector3 body = charaSprite->transform().position();
    TransformExtension::SetPositionX(bubble, body.x - 160.0f);
    TransformExtension::SetPositionY(bubble, body.y - 120.0f);
  }
  wordObj->gameObject().SetActive(true);
  // The bubble is turned a quarter, so growing its local X opens it down the screen. Y goes back
  // to 1 here because ShowWord left it at 0 and the tween touches X alone.
  bubble.SetLocalScale({0, 1, 1});
  Tweens(*this).ScaleTo(wordObj->gameObject(), {1, 1, 1}, engine::Axes::X).Time(kBubblePopTime).Ease(engine::EaseType::easeOutQuad);
}

namespace {

// Base of the drawing order: body 150, face 151, hands 152, effects 153, bubble 154 and its text
// 155.
constexpr int kCharacterOrder = 150;
const engine::Color kWordInk = engine::Color::FromBytes(58, 42, 34);

engine::Sprite* Part(const std::string& name, engine::GameObject* parent, const std::shared_ptr<engine::SpriteCollection>& art,
                     const std::string& picture, engine::Vector3 at, int order) {
  auto* object = engine::GameObject::Create(name, parent);
  object->transform().SetLocalPosition(at);
  auto* sprite = object->AddComponent<engine::Sprite>(art);
  sprite->SetSprite(picture);
  sprite->SetSortingOrder(order);
  return sprite;
}

void BuildEffects(CharacterManager& manager, engine::GameObject* body) {
  auto badges = engine::SpriteCollection::FromArt("guide_effects", {"effect_star_shine", "effect_exclamation_mark"});
  manager.shineEffect = &Part("ShineEffect", body, badges, "effect_star_shine", {110, 150, -0.2f}, kCharacterOrder + 3)->gameObject();
  manager.exclamationEffect =
      &Part("ExclamationEffect", body, badges, "effect_exclamation_mark", {-130, 150, -0.2f}, kCharacterOrder + 3)->gameObject();
  auto* fog = engine::GameObject::Create("FoggyEffect", body);
  fog->AddComponent<ParticleScaler>();
  // ShowEffect finds this child by the name "Foggy" and the scaler on its parent, so name and
  // nesting must stay as they are.
  auto* particles = engine::GameObject::Create("Foggy", fog);
  particles->transform().SetLocalPosition({0, 120, -0.2f});
  auto* system = particles->AddComponent<engine::ParticleSystem>();
  system->startColor = engine::Color::FromBytes(120, 130, 170, 150);
  system->startSpeed = 20.0f;
  system->startLifetime = 2.0f;
  system->rateOverTime = 4.0f;
  system->shape = engine::ParticleSystem::Shape::Sphere;
  system->shapeRadius = 60.0f;
  system->SetSortingOrder(kCharacterOrder + 3);
  manager.foggyEffect = fog;
  for (auto& effect : {manager.shineEffect, manager.exclamationEffect, manager.foggyEffect}) effect->SetActive(false);
}

void BuildWord(CharacterManager& manager, engine::GameObject* body) {
  auto panels = engine::SpriteCollection::FromArt("guide_word", {"word_bubble"});
  auto* bubbleObject = engine::GameObject::Create("Word", body);
  bubbleObject->transform().SetLocalEulerAngles({0, 0, -90});
  auto* bubble = bubbleObject->AddComponent<engine::SlicedSprite>(panels);
  bubble->SetSprite("word_bubble");
  bubble->SetSortingOrder(kCharacterOrder + 4);
  manager.wordObj = bubble;
  auto* labelObject = engine::GameObject::Create("WordText", bubbleObject);
  // Undoes the bubble's quarter turn so the text reads upright.
  labelObject->transform().SetLocalEulerAngles({0, 0, 90});
  auto* label = labelObject->AddComponent<engine::RichLabel>();
  // ShowWord places the label by its right end; another anchor would break its margins.
  label->SetAnchor(engine::TextAnchor::MiddleRight);
  label->SetAlignment(engine::TextAlignment::Left);
  label->SetFontSize(30);
  label->SetColor(kWordInk);
  label->SetSortingOrder(kCharacterOrder + 5);
  manager.wordText = label;
  bubbleObject->SetActive(false);
}

void BuildCharacter(engine::GameObject& root) {
  auto* manager = root.AddComponent<CharacterManager>();
  root.transform().SetLocalPosition({0, 0, -20});
  auto art = GuideCharacterArt::Collection();
  manager->charaSprite = Part("Body", &root, art, CharacterManager::BodyName(0), {0, 0, 0}, kCharacterOrder);
  engine::GameObject* body = &manager->charaSprite->gameObject();
  // Built as the girl with open eyes; Show replaces picture and offset for the requested type.
  manager->faceSprite = Part("Face", body, art, CharacterManager::EyeName(0, CharacterManager::Status::Open),
                             {-20.5f, 15, -0.1f}, kCharacterOrder + 1);
  manager->girlHandSprite.push_back(Part("GirlHandL", body, art, "chara00_hand", {-120, -110, -0.1f}, kCharacterOrder + 2));
  manager->girlHandSprite.push_back(Part("GirlHandR", body, art, "chara00_hand", {80, -110, -0.1f}, kCharacterOrder + 2));
  manager->boyHandSprite = Part("BoyHand", body, art, "chara01_hand", {50, -100, -0.1f}, kCharacterOrder + 2);
  BuildEffects(*manager, body);
  BuildWord(*manager, body);
}

}  // namespace

void CharacterManager::RegisterTemplate(engine::Engine& engine) {
  engine.templates().Register("CharacterManager", BuildCharacter);
  // Hides at once, so the fade time passed is not used. HideWord is called as well because Hide
  // leaves the bubble and its pending opening alone.
  FrameworkHooks::Get().hideGuideCharacter = [] {
    auto manager = CharacterManager::Instance();
    if (!manager) return;
    manager->Hide(0.0f, false, 0.5f);
    manager->HideWord();
  };
}
