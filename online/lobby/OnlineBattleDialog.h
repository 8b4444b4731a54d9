#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/store/PreferenceKeys.h"

namespace engine {
class RichLabel;
}
class Scene_Online;
class OnlineRewardManager;
class SlicedSpriteController;

// The lobby's pop-up that pays points for online battles: the battle just fought (a win, a loss
// or a draw, which a rewarded video may double once) and, at login, the battles others fought
// against the registered team while the player was away. Closing it starts the win-count reward
// check. It pushes no layer: the screen's back key closes it through IsShowDialog and Hide.
class OnlineBattleDialog : public engine::Component {
 public:
  enum class DIALOG_TYPE { BATTLE_WIN, BATTLE_LOSE, BATTLE_DRAW, BATTLE_LEFT };
  static constexpr int DIALOG_NUM = 4;

  static constexpr int WIN_POINT_NUM = 150;
  static constexpr int LOSE_POINT_NUM = 50;
  static constexpr int DRAW_POINT_NUM = 70;
  static constexpr int ABSENCE_WIN_POINT = 50;
  static constexpr int ABSENCE_LOSE_POINT = 10;
  static constexpr int ABSENCE_DRAW_POINT = 20;
  // Each while-away count pays for at most this many battles.
  static constexpr int ABSENCE_COUNT_MAX = 20;
  static constexpr int VOICE_NUM_WIN = 6;
  static constexpr int VOICE_NUM_LOSE = 5;
  static constexpr int VOICE_NUM_DRAW = 4;
  static constexpr float SHOW_DELAY = 0.3f;
  static constexpr float DOUBLE_COUNT_TIME = 1.0f;
  static constexpr float MUSIC_VOLUME = 0.75f;

  // The last online battle's result from the player's side: 0 win, 1 loss, 2 draw.
  static constexpr const char* DEFINE_BATTLE_RESULT = PreferenceKeys::DEFINE_BATTLE_RESULT;
  // What the hand-off presets: a match that never reached its result screen pays nothing.
  static constexpr int BATTLE_NO_RESULT = -1;
  // 1 from the start of an online battle until its points have been paid, so that a failed
  // login after the battle does not lose them.
  static constexpr const char* PREF_BATTLE_PAY_PENDING = "PREF_BATTLE_PAY_PENDING";

  // The texts of the faces; the tags are read by the labels.
  static std::string PointText(int point);
  static std::string WeeklyText(int win, int lose);
  static std::string OpponentText(int count);
  static std::string RecordText(int win, int lose);

  // The hand-off's mark at the start of an online battle.
  static void MarkBattlePayPending();
  static bool IsBattlePayPending();

  // Set by the screen's builder.
  engine::Ref<Scene_Online> sceneOnline;
  std::array<engine::Ref<engine::GameObject>, DIALOG_NUM> dialog;
  engine::Ref<engine::RichLabel> battleLeftNum;
  engine::Ref<engine::RichLabel> battleLeftResult;
  engine::Ref<engine::RichLabel> battleLeftReward;
  engine::Ref<engine::RichLabel> battleWinResult;
  engine::Ref<engine::RichLabel> battleWinReward;
  engine::Ref<engine::RichLabel> battleLoseResult;
  engine::Ref<engine::RichLabel> battleLoseReward;
  engine::Ref<engine::RichLabel> battleDrawResult;
  engine::Ref<engine::RichLabel> battleDrawReward;
  engine::Ref<engine::GameObject> Frame;
  engine::Ref<OnlineRewardManager> mRewardManager;
  engine::Ref<engine::GameObject> charaAnchor;
  std::vector<engine::Ref<SlicedSpriteController>> doublePointButton;

  DIALOG_TYPE dialogType = DIALOG_TYPE::BATTLE_LEFT;
  int getPointNum = 0;
  bool isGetDoublePoint = false;

  // The lobby's successful login after a battle: pays and shows the stored result of a battle
  // still marked as unpaid, once, and nothing for a match that left no result. True when the
  // dialog opens.
  bool ShowBattleResult();
  void Show(DIALOG_TYPE type);
  void ShowFrame();
  bool IsShowDialog() const { return Frame && Frame->activeSelf(); }
  void ClickHide();
  // Pops the face out; the dialog stops counting as shown at once.
  void Hide();
  void ClickDoublePoint();
  void CompleteVideoAd(bool success);
  void ShowInvoke();
  void HideInvoke();
  void OnUpdateDoublePoint(int point);

 private:
  struct Face {
    int points;
    const char* log;
    int face;
    int firstVoice;
    int voiceNum;
    engine::RichLabel* result;
    engine::RichLabel* reward;
  };
  Face FaceOf(DIALOG_TYPE type) const;
  void PayBattle();
  bool PayWhileAway();
  void ShowGuide(const Face& face) const;
  void DimDoublePointButtons();
  void OpenMessage(std::vector<std::string> lines) const;
  void RestartMusic() const;
};
