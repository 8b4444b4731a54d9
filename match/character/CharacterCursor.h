#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

class CharacterScript;

// The marker that rides under a player: a ring on the desk that pulses, an arrow showing the
// direction of the next hit, and a power gauge that fills while the button is held. It only
// shows; the one rule it answers is which serve a gauge makes.
class CharacterCursor : public engine::Component {
 public:
  static constexpr float SCALE_ANI_SPEED = 6.0f;
  static constexpr const char* CUTOFF = engine::Material::kCutoffProperty;
  // Gauges above this are drawn at least as full as GAUGE_DRAW_MIN.
  static constexpr float GAUGE_DRAW_BORDER = 0.5f;
  static constexpr float GAUGE_DRAW_MIN = 0.55f;
  static constexpr float STAND_SERVE_GAUGE = 0.25f;

  engine::Ref<engine::MeshRenderer> shootGauge;
  engine::Ref<engine::SpriteRenderer> arrow;
  engine::Ref<engine::GameObject> arrowAnchor;
  engine::Ref<engine::SpriteRenderer> cursorCircle;
  engine::Ref<CharacterScript> chara;
  float gaugeValue = 0.0f;
  float scaleAniTime = 0.0f;
  float baseScale = 1.0f;

  // Builds the ring, arrow and gauge under `root` and puts the cursor on it.
  static CharacterCursor* Build(engine::GameObject& root);

  void UpdateMethod();
  void SetGauge(float per);
  void ResetGauge();
  float GetGaugeValue() const { return gaugeValue; }
  void SetCharacter(CharacterScript* _chara);
  CharacterScript* GetChara() const { return chara.get(); }
  void Show(bool show);
  void ShowCircle(bool show);
  void ShowCircleAlpha(bool haveBall);
  void SetArrowPos(bool haveBall);
  void SetCursorDir(engine::Vector3 dirVec);

  // A gauge at or below a quarter makes a standing serve, above it a jump serve.
  static bool CheckToss(float value) { return value <= STAND_SERVE_GAUGE; }
  // The gauge material's alpha-test threshold for a power: the drawn part grows as it falls.
  static float GaugeCutoff(float per);
};
