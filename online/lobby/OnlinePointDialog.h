#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class RichLabel;
}
class OnlineMain;

// Sells one more online battle for 100 points once the day's free battles are used up; a
// player short of points is offered the free-points dialog instead. The lobby opens it from
// its rival search in its state POINT_DIALOG; closing it returns the lobby to NONE.
class OnlinePointDialog : public engine::Component {
 public:
  static constexpr int BATTLE_POINT = 100;
  static constexpr int VIDEO_POINT = 100;
  static constexpr float SHOW_DELAY = 0.1f;
  static constexpr float MUSIC_VOLUME = 0.75f;

  static std::string PointText(int point) { return std::to_string(point) + " P"; }

  // Set by the screen's builder; the two calls are the lobby's `MinusDayBattleNum` and
  // `FindRival`, the only way this dialog touches the day's count and the search.
  engine::Ref<OnlineMain> onlineMain;
  engine::Ref<engine::GameObject> dialog;
  engine::Ref<engine::RichLabel> pointText;
  engine::Ref<engine::GameObject> Frame;
  std::function<void()> minusDayBattleNum;
  std::function<void()> findRival;

  void Show();
  void ClickHide();
  void Hide();
  void ClickPoint();
  void ClickPoingGet();
  void PlayVideoAd();
  void CompleteVideoAd(bool success);
  void ShowInvoke();
  void HideInvoke();
  bool IsShowDialog() const { return Frame && Frame->activeSelf(); }

  void OnEnable() override;

 private:
  void ShowBalance();
  bool firstEnabled_ = false;
};
