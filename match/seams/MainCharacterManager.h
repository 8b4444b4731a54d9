#pragma once
#include <array>
#include <vector>

#include "engine/core/Ref.h"

#include "framework/core/SingletonCustom.h"
#include "match/context/MatchTeamControl.h"

class CharacterScript;
struct MatchContext;

// The team control of a match, so far with its players and little else: the fourteen players are
// built and stand in formation, each running its behaviour and its own update once a match
// frame; nobody serves, so a match set up in the program waits at its first serve. The line-ups,
// the player in charge and the CPU's choices come with the team control itself.
class MainCharacterManager : public SingletonCustom<MainCharacterManager>, public MatchTeamControl {
 public:
  void Init() override;
  // So far only the landing prediction and its mark, which the players will steer by.
  void UpdateMethod() override;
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
  engine::Vector3 GetControlCharaPos(int teamNo) const override;
  bool CheckLastTouch(int) const override { return false; }
  bool CheckLastTouched() const override { return false; }
  bool CheckHaveBall(const MatchChara&) const override { return false; }
  int BallControllTeam() const override { return 0; }
  bool IsPlayer(int teamNo) const override { return isPlayer[teamNo == 1 ? 1 : 0]; }
  MatchHitter* GetControlChara(int) const override { return nullptr; }
  void HaveBallCharaBallRelease() override {}
  void ResetHaveBallChara() override {}

  // Which sides a human plays: team 0 unless the match is watched, team 1 only in MULTI.
  std::array<bool, 2> isPlayer{true, false};
  // The match's managers; set by the match screen before Init.
  MatchContext* context = nullptr;
  // Each team's seven players in slot order: slots 0-5 on court, 6 on the bench.
  std::array<std::vector<engine::Ref<CharacterScript>>, 2> charaList;

 private:
  void BuildTeam(int teamNo);
};
