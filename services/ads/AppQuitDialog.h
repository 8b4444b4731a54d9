#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/widgets/SpriteController.h"

// An exit dialog: one house advert picture above three buttons (open the advert, cancel, quit
// the application). The advert manager can open it; nothing in the game does. Opens and closes
// are accepted at most every 0.1 s, and the back key closes it.
class AppQuitDialog : public engine::Component {
 public:
  static constexpr float PUSH_INTERVAL = 0.1f;

  void Show(bool _show);
  void Hide() { Show(false); }
  void SetHouseAdData(const std::string& _tex, const std::string& _url);
  void ClickAdBtn();
  void ClickCancelBtn();
  void ClickAppQuitBtn();
  bool IsShow() const { return isShow; }
  const std::string& ShowAdUrl() const { return showAdUrl; }

  // Scene data.
  engine::Ref<engine::GameObject> dialogAnchor;
  engine::Ref<SpriteController> adImage;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  std::string adTex;
  std::string adUrl;
  std::string showAdUrl;
  bool isShow = false;
  float pushInterval = PUSH_INTERVAL;
};
