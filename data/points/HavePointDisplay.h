#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sprite/TextRenderer.h"

// A balance label: shows the stored point balance and, when the balance changes, counts
// towards it a little every frame (9 a frame while 9 or more apart, then 1).
class HavePointDisplay : public engine::Component {
 public:
  static constexpr int COUNT_STEP = 9;
  static constexpr int DEBUG_POINT = 5000;

  // Reads the balance; the shown number then counts towards it.
  void UpdateDisplay();
  // Debug control of the label: grants DEBUG_POINT while the debug switch is on. Builds
  // without the developer tools do not contain the grant at all.
  void ClickDebug();

  int GetHavePoint() const { return havePoint; }
  int GetShowHavePoint() const { return showHavePoint; }

  // Template.
  engine::Ref<engine::TextRenderer> havePointText;
  std::string addText;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Show();

  int havePoint = 0;
  int showHavePoint = 0;
};
