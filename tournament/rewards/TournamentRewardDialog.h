#pragma once
#include <array>
#include <vector>

#include "data/dressing/CharaUniform.h"
#include "data/save/GameSaveDataTournament.h"
#include "engine/core/Ref.h"
#include "engine/sprite/TextRenderer.h"
#include "framework/dialogs/SimpleDialogBase.h"

// The rewards of a level: in help form from the screen's reward button, in result form after a
// championship (from the victory production), where it also announces a newly earned
// tournament uniform once. It shows one page at a time, the base's animated dialog object.
class TournamentRewardDialog : public SimpleDialogBase {
 public:
  using TournamentType = GameSaveDataTournament::TournamentType;
  struct PageObj {
    std::vector<engine::Ref<engine::GameObject>> page;
  };

  static constexpr std::array<int, 3> REWARD_POINT{1000, 1500, 3000};
  static constexpr const char* PREF_UNIFORM_GET_DIALOG = "PREF_UNIFORM_GET_DIALOG";

  // The points of a level; none for a value outside the three levels.
  static int RewardPoint(TournamentType _type);
  static void SetUniformGetDialog(int _uniformNo);
  static bool IsUniformGetDialog(int _uniformNo);

  void Open(TournamentType _type, bool _help);
  void ClickPageChange();
  void CloseComp();
  void ChangeCharaMaterial(CharaUniform* _chara, engine::GameObject* _anchor, int _uniformNo, bool _isFemale);

  void Awake() override;
  void Start() override;

  // Scene data. Set 0: the national help's further pages; set 1: the two uniform announcements.
  std::vector<PageObj> pageObjList;
  // First pages: 0 help (prefectural, regional), 1 help (national), 2 result (prefectural,
  // regional), 3 result (national).
  std::array<engine::Ref<engine::GameObject>, 4> dialogList;
  engine::Ref<engine::GameObject> light;
  engine::Ref<engine::GameObject> pageChange;
  std::vector<engine::Ref<engine::TextRenderer>> pointText;
  std::vector<engine::Ref<engine::TextRenderer>> tournamentVictoryNumText;
  std::vector<engine::Ref<engine::GameObject>> charaAnchors;
  std::vector<engine::Ref<engine::GameObject>> charaAnchors2;

  std::vector<engine::Ref<CharaUniform>> charaUniforms;
  std::vector<engine::Ref<CharaUniform>> charaUniforms2;
  int pageNo = 0;
  bool isHelp = false;

 private:
  static int NationalWins();
  static bool Reached(std::size_t _row);
  void ShowPage(engine::GameObject* _page);
  void ChooseResultPage();
  void DressModels(const std::vector<engine::Ref<engine::GameObject>>& _anchors, bool _isFemale);
  void SetPageChange(bool _shown);
};
