#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RichLabel;
class TextMesh;
}  // namespace engine
class CharaUniform;

// The lobby's profile card (the player's own and the rival's): the coloured title, the school
// name, prefecture, founding year, the week's and total record, the tactics sentence and a
// model in the school's uniform. Values from another player's record are made safe here:
// names shown as plain text within the own-name limit, numbers outside their tables as 0.
class OnlineUser : public engine::Component {
 public:
  static constexpr float COMMIT_DELAY = 0.1f;
  static constexpr float LOBBY_SCALE = 0.95f;

  // Scene data.
  engine::Ref<engine::TextMesh> textAchieve;
  engine::Ref<engine::TextMesh> textName;
  engine::Ref<engine::TextMesh> textAddress;
  engine::Ref<engine::TextMesh> textFoundationDay;
  engine::Ref<engine::RichLabel> textWeekBattle;
  engine::Ref<engine::RichLabel> textTotalBattle;
  engine::Ref<engine::TextMesh> textTactics;
  engine::Ref<CharaUniform> charaObj;
  std::string achieve;
  std::string name;
  int address = 0;
  int foundationDay = 0;
  int totalWin = 0;
  int totalLose = 0;
  int totalDraw = 0;
  int weeklyWin = 0;
  int weeklyLose = 0;
  int tactics = 0;
  int uniformNo = 0;
  int formationNo = 0;
  int genderNo = 0;
  std::string teamData;
  engine::Ref<engine::GameObject> charaAnchor;
  engine::Ref<engine::GameObject> frame;
  engine::Ref<engine::GameObject> lobbyFrame;
  bool myFlg = true;

  void SetAchieve(int achieve1, int achieve2, int achieveLink);
  void SetName(const std::string& _name);
  void SetFoundationDay(int year);
  void SetAddrress(int _address);
  void SetWeeklyBattle(int win, int lose);
  void SetTotalBattle(int win, int lose, int draw);
  void SetTactics(int _tactics);
  void SetUniform(int _value);
  void SetFormation(int _value);
  void SetGender(int _value);
  void SetTeamData(const std::string& _value) { teamData = _value; }
  void Commit();
  void CommitInvoke();
  void SetCharaAnchorPos(float x, float y);
  void HideTactics();
  void ChangeCharaMaterial(int _uniformNo, bool _isFemale);

  void OnEnable() override;

 private:
  void FirstEnable();
  void MoveContentToLobby();

  bool enabledOnce_ = false;
};
