#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class OnlineProfile;

// The paged help of the registration layer, the lobby and the ranking layer. A tap turns the
// page or, on the last page, closes it; a 0.4 s lock after opening and after closing swallows
// taps and a second opening. It pushes no layer: the back key acts on the layer beneath.
class OnlineHelpDialog : public engine::Component {
 public:
  enum class DIALOG_TYPE { HELP_PROFILE, HELP_MAIN, HELP_RANKING };
  static constexpr int DIALOG_NUM = 3;
  static constexpr float INTERVAL_TIME = 0.4f;

  // Set by the screen's builder.
  engine::Ref<OnlineProfile> onlineProfile;
  std::array<engine::Ref<engine::GameObject>, DIALOG_NUM> dialog;
  std::vector<engine::Ref<engine::GameObject>> profilePage;
  std::vector<engine::Ref<engine::GameObject>> mainPage;
  std::vector<engine::Ref<engine::GameObject>> rankingPage;
  engine::Ref<engine::GameObject> Frame;

  DIALOG_TYPE dialogType = DIALOG_TYPE::HELP_PROFILE;
  bool showFlg = false;
  float Interval = 0.0f;
  int maxPage = 0;
  int page = 0;

  void Update() override;

  void Show(DIALOG_TYPE type);
  // The help's tap handler.
  void ClickHide();
  // Next page or close, without the lock and the sound.
  void Hide();

 private:
  std::vector<engine::Ref<engine::GameObject>>& Pages(DIALOG_TYPE type);
  void HideAllPages();
  void ShowPage(int index);
  void Close();
  void HideInvoke();
};
