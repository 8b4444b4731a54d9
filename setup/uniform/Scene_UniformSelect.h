#pragma once
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/sprite/Sprite.h"
#include "setup/catalogue/CatalogueSelectScreen.h"
#include "setup/uniform/UniformSelectBtn.h"
#include "setup/uniform/UniformSelectManager.h"

// The UNIFORM_SELECT screen: the uniform of the team in the school editor. Every tap lands in
// the edit buffer; the decision refuses a locked uniform or one whose every owned copy another
// team wears; return puts the entry uniform back. The gender button changes this screen's
// characters only.
class Scene_UniformSelect : public CatalogueSelectScreen {
 public:
  static constexpr const char* kLockedText = "解放されていない\nユニフォームが\n選択されています";
  static constexpr const char* kNoStockText = "他のチームがすべて使用してい\nるため使用できません";
  static constexpr std::array<int, 12> collaboNoData = {41, 42, 43, 44, 46, 47, 49, 50, 51, 52, 53, 54};
  // Collaboration button index -> HouseAdType.
  static constexpr std::array<int, 14> COLLABO_APP_TYPE = {19, 20, 21, 24, 25, 26, 27, 28, 30, 31, 32, 33, 35, 37};

  // Scene data.
  engine::Ref<UniformSelectManager> uniformSelectManager;
  engine::Ref<engine::Sprite> genderSprite;
  std::vector<engine::Ref<engine::GameObject>> collaboAnchorList;
  engine::Ref<ButtonController> decisionBtn;

  void ClickUniformSelectBtn(int _no, int _uniformNo);
  void ClickDecisionBtn();
  void ClickGenderBtn();
  void ClickCollaboButton(int _no);
  void ClickShowChara() {}
  void ClickAllUnlockUniformBtn();
  void ReturnScene() override;
  void SelectUniform(int _no, int _uniformNo, bool _unlock = true);
  static int SelectUniformNo();
  static void SetSelectUniformNo(int _no);
  static int PlayerNo();
  void OpenDialogSeleCanNotUseRacket();
  void OpenDialogSeleNotRestOfNumUniform();
  void OpenUnlockRouteDialog(int _uniformNo);
  void StartCallBack();

  bool IsFemale() const { return isFemale; }
  int UniformNoBuf() const { return uniformNoBuf; }

 protected:
  AudioManager::BGM_INDEX Music() const override { return AudioManager::BGM_INDEX::TEAM_EDIT; }
  void Show() override;
  void ResetData() override;
  std::vector<int> GridOrder() override;
  void SetUpButton(CatalogueSelectBtn& _button, int _btnNo, int _no) override;
  int ChosenNo() const override { return SelectUniformNo(); }

 private:
  void ShowCollabo(int _uniformNo);
  void SetGenderPicture();
  void Redress();

  bool isFemale = false;
  int uniformNoBuf = 0;
};
