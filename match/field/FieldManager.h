#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/SingletonCustom.h"
#include "match/field/AnchorList.h"
#include "match/field/CameraMoveLimit.h"
#include "match/field/CameraWorkData.h"
#include "match/field/CameradData.h"
#include "match/field/FieldData.h"

class StageData;
struct MatchContext;

// The court of a match: chooses and builds the stage, measures the court from its markers,
// places the formation and bench spots, answers the court's geometric questions, drives the
// 3D match camera by the referee's state, and turns the view and scenery between sets.
// Team 0 owns the half of lower z, nearer the camera; team 1 the half beyond the net.
class FieldManager : public SingletonCustom<FieldManager> {
 public:
  static constexpr float CAMERA_DEFENCE_OFFSET_Y = -12.5f;
  static constexpr float CAMERA_DEFENCE_OFFSET_Z = -16.0f;
  // The courts without desk and chair; the courts whose bench spots scatter by a real number.
  static constexpr int NO_DESK_STAGE_A = 13, NO_DESK_STAGE_B = 14;
  static constexpr int SMOOTH_BENCH_STAGE_A = 3, SMOOTH_BENCH_STAGE_B = 10;
  static constexpr float BENCH_SCATTER = 1.2f;
  static constexpr const char* LOG_TAG = "FieldManager";

  CameraWorkData cameraWorkData;
  engine::Ref<engine::GameObject> objAnchor;
  engine::Ref<engine::GameObject> backgroundAnchor;
  engine::Ref<engine::GameObject> courtLineWall;
  engine::Ref<engine::GameObject> netWall;
  FieldData fieldData;
  std::array<AnchorList, 2> anchorList{};
  float cameraOffsetZ = 0.0f;
  CameradData cameradData;
  std::array<int, 2> formationNo{};
  engine::Ref<engine::BoxCollider> desk;
  engine::Ref<engine::MeshRenderer> field;
  engine::Ref<engine::MeshRenderer> floor;
  engine::Ref<engine::GameObject> chairObj;
  engine::Ref<engine::GameObject> fieldObj;
  float cameraChangeInterval = 0.0f;
  bool isReverseField = false;
  int areaNo = 0;

  // The managers the camera follows; set by the match screen before Init.
  MatchContext* context = nullptr;
  // Adds the living decorations of court `areaNo` to its stage object as it is built; filled by
  // the presentation's registration.
  static inline std::function<void(engine::GameObject& stage, int areaNo, MatchContext* context)> decorateStage;

  void Init();
  void TutorialInit() { Init(); }
  void UpdateMethod();
  void TutorialUpdate() { UpdateMethod(); }
  void ReverseField(int _setNo);
  void StartCameraReverseAnimation(float _time);
  static bool IsMulti();

  engine::GameObject* GetFormationAnchor(int _teamNo, int _no) const;
  engine::Vector3 GetFormationPos(int _teamNo, int _no) const;
  engine::GameObject* GetServeAnchor(int _teamNo) const { return Anchors(_teamNo).serveAnchor.get(); }
  engine::GameObject* GetBenchAnchor(int _teamNo) const { return Anchors(_teamNo).benchAnchor.get(); }
  engine::GameObject* GetTeamAnchor(int _teamNo) const { return Anchors(_teamNo).teamAnchor.get(); }
  engine::GameObject* GetAttackLineAnchor(int _teamNo) const { return Anchors(_teamNo).attackLineAnchor.get(); }
  engine::GameObject* GetEnterAnchor(int _teamNo) const { return Anchors(_teamNo).enterAnchor.get(); }
  engine::GameObject* GetExitAnchor(int _teamNo) const { return Anchors(_teamNo).exitAnchor.get(); }
  engine::GameObject* GetMyEndLine(int _teamNo) const { return GetTeamAnchor(_teamNo); }
  engine::Camera* Get3dCamera() const { return cameradData.camera.get(); }
  float GetCameraHeight() const;

  // Inline: the players turn points into their team's frame dozens of times a step.
  engine::Vector3 ConvertLocalPos(engine::Vector3 _pos, int _teamNo) const {
    return GetTeamAnchor(_teamNo)->transform().InverseTransformPoint(_pos);
  }
  engine::Vector3 ConvertWorldPos(engine::Vector3 _localPos, int _teamNo) const {
    return GetTeamAnchor(_teamNo)->transform().TransformPoint(_localPos);
  }
  engine::Vector3 ConvertLocalPosPer(engine::Vector3 _pos, int _teamNo) const;
  engine::Vector3 ConvertPosPerToLocal(engine::Vector3 _posPer) const;
  engine::Vector3 ConvertPosPerToWorld(engine::Vector3 _posPer, int _teamNo) const;
  // ConvertLocalPosPer's z of the team's attack line, worked out again only once the line or the
  // team's frame has moved.
  float AttackLineDepthPer(int _teamNo) const;

  bool CheckInCourt(engine::Vector3 _pos, float _objRadius = 0.0f) const;
  bool CheckInCourt(engine::Vector3 _pos, float _teamNo, float _objRadius) const;
  bool CheckInFrontZone(engine::Vector3 _localPos, int _teamNo) const;
  bool CheckOnDesk(engine::Vector3 _pos, float _objRadius = 0.0f) const;
  bool CheckAntennaInsideArea(engine::Vector3 _pos, float _objRadius = 0.0f) const;
  bool CheckPosWhichTeamArea(engine::Vector3 _pos, int _teamNo) const;

  engine::Vector3 GetTargetPos(int _teamNo, engine::Vector3 _vec, float _offsetX = 0.0f, float _offsetZ = 0.0f) const;
  engine::Vector3 GetTargetPosByPer(int _teamNo, engine::Vector3 _posPer, float _offsetX = 0.0f,
                                    float _offsetZ = 0.0f) const;
  engine::Vector3 GetBenchPos(int _teamNo, int _setNo = 0, bool _benchCenter = false) const;

  // Operations no code calls.
  void TutorialCameraInit() {}
  void TutorialCameraPosReset();
  int CheckBallWhichTeamArea() const;
  bool CheckBallWhichTeamArea(int _teamNo) const { return CheckBallWhichTeamArea() == _teamNo; }
  bool CheckBallThrowAirTeam(int _teamNo) const;
  bool CheckBallAir() const;
  engine::Vector3 GetFrontZonePos(int _teamNo) const;
  static engine::Vector3 GetTargetPos(engine::Vector3 _centerPos, engine::Vector3 _size, engine::Vector3 _vec);
  bool CheckCameraMoveLimitArea(float _offset);
  engine::Vector3 GetCameraMoveLimitAreaPos(float _offset);
  const FieldData& GetFieldData() const { return fieldData; }
  engine::GameObject* NetWall() const { return netWall.get(); }
  const std::array<int, 2>& FormationNo() const { return formationNo; }
  int AreaNo() const { return areaNo; }
  engine::GameObject* GetCourtLineWall() const { return courtLineWall.get(); }
  engine::GameObject* GetObjAnchor() const { return objAnchor.get(); }
  engine::GameObject* GetBackgroundAnchor() const { return backgroundAnchor.get(); }

  // The stage object's scenery for either end (none when the court has none).
  engine::GameObject* GetNearsideObject() const { return nearsideObj.get(); }
  engine::GameObject* GetFarsideObject() const { return farsideObj.get(); }
  bool IsCameraReverseAnimation() const { return reverseTime > 0.0f; }

 private:
  const AnchorList& Anchors(int teamNo) const { return anchorList[teamNo == 1 ? 1 : 0]; }
  void ChooseArea();
  void SetupCamera();
  void BuildStage();
  void SetupFormation(int teamNo);
  void ShowHideObjectBySetNo(int setNo);
  engine::GameObject* BuildScenery(bool nearside);
  void UpdateViewSize();
  CameraMoveLimit Limit() const { return {cameradData.viewSize, cameraWorkData.gameShowSize}; }
  void MoveCamera(engine::Vector3 _targetPos, float _moveSpeed, int _offsetNo, bool _changeY,
                  float _approachDistance, bool _lerp = true);
  void CameraToOverview();
  void CameraToServe();
  void CameraToRally();
  engine::Vector3 ToRootLocal(engine::Vector3 world) const;
  void StepCameraReverse();
  static void SetLocalYaw(engine::GameObject* object, float degrees);
  static void SetWorldYaw(engine::GameObject* object, float degrees);

  engine::Ref<engine::GameObject> nearsideObj;
  engine::Ref<engine::GameObject> farsideObj;
  // Each team's attack line depth with the world stamps of the line and the team's frame it
  // was worked out at.
  struct LineDepth {
    uint64_t lineStamp = 0;
    uint64_t teamStamp = 0;
    float depth = 0.0f;
  };
  mutable std::array<LineDepth, 2> attackLineDepth_{};
  float reverseTime = 0.0f;
  float reverseElapsed = 0.0f;
  bool netTurned = false;
};
