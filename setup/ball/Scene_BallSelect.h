#pragma once
#include "engine/core/Ref.h"
#include "setup/ball/BallSelectBtn.h"
#include "setup/ball/BallSelectManager.h"
#include "setup/catalogue/CatalogueSelectScreen.h"

// The BALL_SELECT screen: the ball of the next match, saved for the current game mode at every
// tap. The decision keeps the last tap; return and the back key save the entry ball again.
class Scene_BallSelect : public CatalogueSelectScreen {
 public:
  static constexpr const char* kLockedText = "解放されていないボールが\n選択されています";

  // Scene data.
  engine::Ref<BallSelectManager> ballSelectManager;

  void ClickSelectBtn(int _no, int _uniformNo);
  void ClickDecisionBtn();
  void ReturnScene() override;
  void ResetData() override;
  void SelectObj(int _no, int _uniformNo, bool _unlock = true);
  static int GetSelectNo();
  static void SetSelectNo(int _no);
  void OpenDialogSeleCanNotUseRacket();
  void OpenUnlockRouteDialog(int _ballNo);
  void StartCallBack();

  int BallNoBuf() const { return ballNoBuf; }

 protected:
  AudioManager::BGM_INDEX Music() const override { return AudioManager::BGM_INDEX::MENU; }
  std::vector<int> GridOrder() override;
  void SetUpButton(CatalogueSelectBtn& _button, int _btnNo, int _no) override;
  int ChosenNo() const override { return GetSelectNo(); }

 private:
  int ballNoBuf = 0;
};
