#pragma once
#include "engine/core/Ref.h"
#include "setup/catalogue/CatalogueSelectScreen.h"
#include "setup/formation/FormationSelectBtn.h"
#include "setup/formation/FormationSelectManager.h"

// The FORMATION_SELECT screen: the formation of the team in the school editor. Every tap lands
// in the edit buffer; the decision refuses a locked formation or one whose every owned copy
// another team uses; return puts the entry formation back.
class Scene_FormationSelect : public CatalogueSelectScreen {
 public:
  static constexpr const char* kLockedText = "解放されていない\nフォーメーションが\n選択されています";
  static constexpr const char* kNoStockText = "他のチームがすべて使用してい\nるため使用できません";

  // Scene data.
  engine::Ref<FormationSelectManager> formationSelectManager;
  engine::Ref<ButtonController> decisionBtn;

  void ClickFormationSelectBtn(int _no, int _formationNo);
  void ClickDecisionBtn();
  void ClickAllUnlockFormationBtn();
  void ReturnScene() override;
  void SelectFormation(int _no, int _formationNo, bool _unlock = true);
  static int GetSelectFormationNo();
  static void SetSelectFormationNo(int _no);
  static int PlayerNo();
  void OpenDialogSeleCanNotUseRacket();
  void OpenDialogSeleNotRestOfNumFormation();
  void OpenUnlockRouteDialog(int _formationNo);
  void StartCallBack();

  int FormationNoBuf() const { return formationNoBuf; }

 protected:
  AudioManager::BGM_INDEX Music() const override { return AudioManager::BGM_INDEX::TEAM_EDIT; }
  void ResetData() override;
  std::vector<int> GridOrder() override;
  void SetUpButton(CatalogueSelectBtn& _button, int _btnNo, int _no) override;
  int ChosenNo() const override { return GetSelectFormationNo(); }

 private:
  int formationNoBuf = 0;
};
