#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/SlicedSprite.h"
#include "engine/sprite/Sprite.h"
#include "setup/common/SetupScreen.h"

class ButtonController;

// The match rules of a single (SINGLE) or two-player (MULTI) match: points per set and sets,
// stored per mode at every press; in a single match the CPU strength, stored only when decided
// in its dialog; the chosen ball's thumbnail and speed. Leads on to the team slots and the ball.
class Scene_GameSetting : public SetupScreen {
 public:
  static constexpr const char* PREF_SINGLE_ENEMY_STRENGTH = "PREF_SINGLE_ENEMY_STRENGTH";
  static constexpr int DEFAULT_ENEMY_STRENGTH = 1;
  static constexpr int ENEMY_STRENGTH_NUM = 5;
  // The strength button's picture by level.
  static const std::vector<std::string> ENEMY_POWER_SPRITE;
  // The strength dialog's text for a level: its first line, a newline, "設定されています".
  static std::string EnemyPowerText(int _no);

  void ClickSetPointBtn(int _no);
  void ClickSetBtn(int _no);
  void ClickEnemyPowerBtn();
  void ClickEnemyPowerSettingBtn(int _no);
  void ClickEnemyPowerDecideBtn();
  void ClickBallSelectBtn();
  void ClickTeamSelectBtn();
  void ClickTitleBtn();
  void CallBackCloseEnemyPowerDialog();
  void LayerEnd(SceneManager::LayerCloseType _closeType) override;

  bool IsEnemyPowerDialogShown() const { return enemyPowerDialog && enemyPowerDialog->activeSelf(); }
  int NewNo() const { return newNo; }

  // Scene data.
  engine::Ref<engine::SlicedSprite> backDialog;
  float backDialogSize = 915.0f;
  engine::Ref<engine::GameObject> headLine, timsSetting, setSetting, cpuStrengthSetting, ballSetting;
  // The height of the strength row, by which the other rows close up outside a single match.
  float layoutOffset = 150.0f;
  engine::Color selectColor = engine::Color::FromBytes(255, 255, 0, 255);
  std::vector<engine::Ref<ButtonController>> pointBtnList;
  engine::Ref<engine::GameObject> pointBtnFrame;
  std::vector<engine::Ref<ButtonController>> setBtnList;
  engine::Ref<engine::GameObject> setBtnFrame;
  engine::Ref<engine::GameObject> enemyPowerDialog;
  engine::Ref<engine::RichLabel> settingText;
  std::vector<engine::Ref<ButtonController>> powerButton;
  engine::Ref<engine::GameObject> powerSelectFrame;
  engine::Ref<ButtonController> enemyPowerBtnSprite;
  std::vector<engine::Ref<engine::GameObject>> enemyPowerBtnTextMeshPro;
  engine::Ref<engine::Sprite> ballThumbnail;
  std::string ballTexNameBase = "Thumbnail_Ball_";
  engine::Ref<engine::RichLabel> ballSpeed;

 protected:
  AudioManager::BGM_INDEX Music() const override { return AudioManager::BGM_INDEX::MENU; }
  void Show() override;

 private:
  void SelectPoint(int _no);
  void SelectSet(int _no);
  // Marks button `_no` of a row: every caption white, the frame under it, its caption highlighted.
  void SelectRowButton(const std::vector<engine::Ref<ButtonController>>& _buttons, engine::GameObject* _frame,
                       int _no);
  void SetEnemyPower();
  void ShowBall();
  void SetLayout();
  void MovePowerSelectFrame(int _no);
  // The row buttons lie under the strength dialog while it shows; its backdrop takes their taps.
  bool IsRowTapAllowed();

  int oldNo = DEFAULT_ENEMY_STRENGTH;
  int newNo = DEFAULT_ENEMY_STRENGTH;
  std::vector<float> rowBaseY;
};
