/*
 * Gives ball tests one hitter and one team control whose answers are set through public fields.
 * The hitter builds real engine objects with a collider, while its getters read the fields afresh
 * on each call, so a test can change a stat between two shots. The team control replies from small
 * arrays indexed by side, counts the calls that would release or reset the ball holder, and does
 * nothing or gives fixed answers elsewhere. It stores plain pointers to hitters, so whoever fills
 * them in must keep those hitters alive.
 */
#pragma once
#include <array>
#include <string>

#include "data/tables/GameDataParams.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "match/context/MatchHitter.h"
#include "match/context/MatchTeamControl.h"
#include "support/MatchDoubleDefaults.h"

namespace ball_testing {

// A player standing on the court: a root object and a capsule model tagged "Character" on the
// "Character" layer, as the player character will be built.
class TestHitter : public match_testing::PlainHitter {
 public:
  TestHitter(int teamNo, engine::Vector3 position, engine::GameObject* parent = nullptr) : teamNo_(teamNo) {
    root_ = engine::GameObject::Create("Chara" + std::to_string(teamNo), parent);
    root_->transform().SetPosition(position);
    // Team 1 is turned half round, so the two sides face opposite ways along z.
    root_->transform().SetEulerAngles({0, teamNo == 0 ? 0.0f : 180.0f, 0});
    body_ = engine::GameObject::Create("Model", root_);
    body_->SetTag("Character");
    body_->SetLayer(GameDataParams::ConvertLayerNo(GameDataParams::LAYER_CHARACTER));
    // With the default height of 1.6 the model sits 0.8 above the root, so a capsule centred on it
    // reaches from the root's level up to 1.6.
    body_->transform().SetLocalPosition({0, height * 0.5f, 0});
    auto* capsule = body_->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.35f);
    capsule->SetHeight(height);
  }

  int GetTeamNo() const override { return teamNo_; }
  std::string GetCharaName() const override { return "chara"; }
  bool IsServeWait() const override { return false; }
  bool IsMovePos() const override { return false; }
  engine::GameObject& GetRoot() const override { return *root_; }
  const engine::GameObject& GetBody() const override { return *body_; }
  float GetCharaHeight() const override { return height; }
  float GetJumpHeight() const override { return height * 2.0f; }
  int GetOffense() const override { return offense; }
  int GetJumpParam() const override { return jump; }
  float GetJumpServeShufflePer() const override { return shufflePer; }
  bool IsLibero() const override { return libero; }
  bool IsBackZone() const override { return backZone; }
  bool IsCatchSuccess() const override { return false; }

  // Set before the constructor body runs, so the capsule is sized from 1.6. A later change reaches
  // the getters but not the capsule.
  float height = 1.6f;
  int offense = 5;
  int jump = 5;
  float shufflePer = 15.0f;
  bool libero = false;
  bool backZone = false;

 private:
  int teamNo_;
  engine::GameObject* root_ = nullptr;
  engine::GameObject* body_ = nullptr;
};

// A team control with one player in charge a side, whose answers a test sets.
class TestTeamControl : public match_testing::RelaylessTeamControl {
 public:
  void Init() override {}
  void UpdateMethod() override {}
  void SettingGameStart() override {}
  void ShowCursor(bool) override {}
  MatchChara* SettingServe(int) override { return nullptr; }
  void SetCharaLayer(bool) override {}
  void CharacterStop() override {}
  bool IsLibero(int, int) const override { return false; }
  void ChangeLibero(int, int) override {}
  void TeamRotation(int) override {}
  void ResetRotation(int) override {}
  void ReturnCharaBench(int) override {}
  void ReturnCharaFromBench() override {}
  void SetCourtCharaStandard() override {}
  engine::Vector3 GetControlCharaPos(int) const override { return {}; }
  bool CheckLastTouch(int) const override { return lastTouch; }
  bool CheckLastTouched() const override { return false; }
  bool CheckHaveBall(const MatchChara&) const override { return false; }
  int BallControllTeam() const override { return ballControllTeam; }
  // Any number other than 1 reads side 0, so the index stays inside the array even for -1.
  bool IsPlayer(int teamNo) const override { return isPlayer[teamNo == 1 ? 1 : 0]; }
  MatchHitter* GetControlChara(int teamNo) const override { return control[teamNo == 1 ? 1 : 0]; }
  void HaveBallCharaBallRelease() override { ++holderReleases; }
  void ResetHaveBallChara() override { ++holderResets; }

  std::array<bool, 2> isPlayer{true, false};
  // Both entries start null, and GetControlChara returns null for a side until a test assigns its
  // hitter.
  std::array<MatchHitter*, 2> control{};
  int ballControllTeam = 1;
  bool lastTouch = false;
  int holderReleases = 0;
  int holderResets = 0;
};

}  // namespace ball_testing
