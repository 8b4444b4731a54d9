/*
 * Play shows a points label that slides in along x, rests in the middle and slides out on the
 * other side, with an optional effect, sound and balance change. TakeDefaults records the resting
 * layout once, and ResetProduction returns to it before each run, so Play can be called again
 * while a run is still going.
 */
#include "data/points/PointGetProduction.h"

#include <string>

#include "data/save/GameSaveData.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"
#include "framework/audio/AudioManager.h"

engine::TextRenderer* PointGetProduction::Label() const { return textRenderer.get(); }

void PointGetProduction::TakeDefaults() {
  // The layout may be read only once, before any tween has moved the anchor; a later read could
  // take a position in mid-slide as the resting place.
  if (defaultsTaken) return;
  defaultsTaken = true;
  textRenderer = getPoint;
  wSizeDef = Label() ? Label()->size().x : 0.0f;
  if (pointAnchor) posDef = pointAnchor->transform().localPosition();
}

void PointGetProduction::Play(int _getPoint, bool _addPoint, Action _action, float _posY, bool _isPlaySe) {
  // A production asked for before the first frame still starts from the resting place.
  TakeDefaults();
  if (Label()) Label()->SetText(std::to_string(_getPoint) + "P");
  if (textAnchor && Label()) {
    engine::Vector3 p = textAnchor->transform().localPosition();
    // Half the extra width keeps the text centred: a template width of 100 and a new width of 140
    // give x = 20. The text has to be set before this.
    p.x = (Label()->size().x - wSizeDef) * 0.5f;
    textAnchor->transform().SetLocalPosition(p);
  }
  ResetProduction();
  if (pointAnchor) {
    engine::Vector3 p = pointAnchor->transform().localPosition();
    p.y = posDef.y + _posY;
    pointAnchor->transform().SetLocalPosition(p);
    auto& tweens = engine::TweenSystem::Of(gameObject().engine());
    // The callback checks this reference because the component may be gone by the time the tween
    // ends.
    engine::Ref<PointGetProduction> self(this);
    tweens.MoveTo(*pointAnchor, {0, 0, 0}, engine::Axes::X)
        .Local()
        .Time(ANI_TIME)
        .Ease(engine::EaseType::easeOutBack)
        .OnComplete([self] {
          if (self) self->CallBackAnim();
        });
    // Both tweens are set up together, so the delay covers the slide in and an equal rest. With an
    // ANI_TIME of 1 the label arrives at 1, leaves at 2 and is out at 3.
    tweens.MoveTo(*pointAnchor, {-posDef.x, 0, 0}, engine::Axes::X)
        .Local()
        .Time(ANI_TIME)
        .Delay(ANI_TIME * 2);
  }
  if (getEffect) getEffect->Play();
  if (_addPoint) GameSaveData::AddHavePoint(_getPoint, true);
  if (_isPlaySe) {
    if (auto audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::POINT_GET);
  }
  // The action runs when the slide in ends, not when the label has left. Without a pointAnchor
  // there is no tween, and nothing here calls it.
  finishCallBack = std::move(_action);
}

void PointGetProduction::ResetProduction() {
  TakeDefaults();
  if (pointAnchor) {
    // The old tweens must stop first, or they would go on moving the anchor away from the x set
    // here.
    engine::TweenSystem::Of(gameObject().engine()).Stop(*pointAnchor);
    engine::Vector3 p = pointAnchor->transform().localPosition();
    p.x = posDef.x;
    pointAnchor->transform().SetLocalPosition(p);
  }
  if (getEffect) {
    getEffect->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
    getEffect->Clear();
  }
}

void PointGetProduction::CallBackAnim() {
  if (finishCallBack) finishCallBack();
}

void PointGetProduction::AniFinish() { engine::Log::Write("PointGetProduction", "ポイント獲得演出"); }
