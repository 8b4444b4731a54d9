#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/sprite/RichLabel.h"

class BallManager;
class CharaUniform;
class GachaCapsule;
class GachaCharacter;
class GachaCharaMovePath;

// The gacha stage's show between the payment and the result layer: five characters in the
// player's team uniforms walk their paths; after a draw the camera moves in, the chosen one walks
// to the serving spot and serves at the capsules (once, or five times in a relay with the other
// four passing their balls forward), with a cut-in before a rare draw, and the hit on the last
// capsule zooms in and runs the game at a tenth of its speed for a second of real time.
// It decides nothing: the screen sets it up, starts each step and waits while IsPlayingAnimation.
class GachaProduction : public engine::Component {
 public:
  static constexpr int CHARA_NUM = 5;
  static constexpr int TEAM_NUM = 4;
  static constexpr int PLAYER_NUM = 7;
  static constexpr float CHARA_DISTANCE = 1.3f;
  static constexpr float CHARA_MOVE_TIME = 2.0f;
  static constexpr float SERVE_INTERVAL = 0.7f;
  static constexpr float SINGLE_ASIDE_X = -10.0f;
  static constexpr float SINGLE_ASIDE_Z = 6.0f;
  static constexpr float RELAY_TURN = 60.0f;
  static constexpr float SLOW_SCALE = 0.1f;
  static constexpr float HIT_ZOOM_DISTANCE = 4.0f;
  static constexpr float HIT_ZOOM_TIME = 0.1f;
  static constexpr float NAME_OFFSET_Y = 225.0f;
  static constexpr float CUTIN_BAND_Y = 240.0f;
  static constexpr engine::Vector3 CAPSULE_VIEW_OFFSET{0.0f, 0.5f, 0.0f};

  // Scene data.
  engine::Ref<engine::GameObject> stageCameraRoot;
  engine::Ref<engine::Camera> stageCamera;
  engine::Ref<engine::Camera> uiCamera;
  std::array<engine::Ref<engine::GameObject>, 3> cameraMoveAnchor{};
  std::array<float, 3> CameraMoveTime{0.5f, 1.0f, 0.5f};
  std::array<engine::Ref<GachaCharacter>, CHARA_NUM> targetCharaObj{};
  std::vector<engine::Ref<GachaCharaMovePath>> charaMovePath;
  engine::Vector3 upPower{0.0f, 10.0f, 0.0f};
  engine::Ref<engine::GameObject> serviceAnchor;
  engine::Ref<engine::GameObject> rareCutin;
  std::array<engine::Ref<engine::GameObject>, 2> rareCutinMask{};
  engine::Ref<engine::GameObject> cutInCharaAnchor;
  std::array<engine::Ref<engine::RichLabel>, CHARA_NUM> targetCharaNameText{};
  std::array<engine::Ref<engine::GameObject>, CHARA_NUM> charaAnchor{};
  engine::Ref<BallManager> ballManager;
  float SELECT_CHARA_MOVE_TIME = 1.0f;

  void Init();
  void CharaNameUpdate();
  void StartCameraMove();
  void SetProductionType(int _selectNo, bool _isFive, bool _isRare);
  void SetCapsules(const std::array<engine::Ref<GachaCapsule>, CHARA_NUM>& capsules) { capsuleObj = capsules; }
  void CharaMoveSetPosition();
  void ShootOne();
  void ShootFiveTimes();
  void FreezeBalls();
  void HitProductionCallBack(engine::GameObject& obj);
  bool IsPlayingAnimation() const { return isPlayingAnimation; }
  bool CheckCharaAlreadySelected(int _index, int _teamNo, int _charaNo) const;

  const std::array<std::array<int, 2>, CHARA_NUM>& CharaNameTable() const { return charaNameTable; }
  GachaCharacter* CharaObj() const { return charaObj.get(); }
  GachaCharacter* NonPlayChara(int k) const { return nonPlayChara[static_cast<std::size_t>(k)].get(); }
  CharaUniform* CutInChara() const { return charaUniform.get(); }

  void OnDisable() override;

 private:
  void StartPathWalk(int chara, std::vector<int>& usedPaths);
  void DrawNameTable();
  void DressCharacters();
  void PlaceOthers();
  engine::Vector3 GetCapsulePosition(int capsule) const;
  void SeriviceCapsule(int _ballNo, int _targetNo);
  void HandBall(int from, int to);
  void RotateChara(GachaCharacter& chara, float angle);
  void Turn(int k, float angle) { RotateChara(*nonPlayChara[static_cast<std::size_t>(k)], angle); }
  void MoveCamera(const engine::GameObject& anchor, float _time);
  void MoveCamera(engine::Vector3 _vec, float _time);
  void ZoomCamera(float distanceFromTarget, float _time);
  void ChangeCharaMaterial(int _uniformNo, bool _isFemale);
  engine::Routine _CameraMove();
  engine::Routine _CharaMoveSetPosition();
  engine::Routine _RareGachaProduction();
  engine::Routine _ShootOne();
  engine::Routine _ShootFiveTimes();
  engine::Routine CapsuleRelay();
  engine::Routine SlowTimeScale(float _slowSeconds);

  std::array<engine::Ref<GachaCapsule>, CHARA_NUM> capsuleObj{};
  std::array<std::array<int, 2>, CHARA_NUM> charaNameTable{};
  std::array<engine::Ref<GachaCharacter>, CHARA_NUM - 1> nonPlayChara{};
  std::array<engine::Ref<engine::GameObject>, CHARA_NUM - 1> nonPlayBall{};
  engine::Ref<GachaCharacter> charaObj;
  engine::Ref<CharaUniform> charaUniform;
  engine::Vector3 cutinCharaStartPos;
  std::array<float, 2> cutinMaskMovePosY{};
  int selectCharaNo = 0;
  bool isFive = false;
  bool isRareDecision = false;
  bool isPlayingAnimation = false;
};
