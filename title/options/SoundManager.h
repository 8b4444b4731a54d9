/*
 * Declares the sound panel's state and the order its parts share. One index, 0 music, 1 voices, 2
 * effects, selects the button, its texture pair and its open position, so the arrays must be
 * reordered together.
 */
#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "framework/widgets/ButtonController.h"

// The title's sound panel: its sound button slides out three toggles (music, voices, effects).
class SoundManager : public engine::Component {
 public:
  // The outer index is the button, the inner one 0 for on and 1 for off. UpdateTexture uses rows 0
  // to 2.
  static inline const std::array<std::array<std::string, 2>, 4> SoundTexName = {{{"btn_music_on", "btn_music_off"},
                                                                               {"btn_voice_on", "btn_voice_off"},
                                                                               {"btn_se_on", "btn_se_off"},
                                                                               {"MAX", "MAX"}}};

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void ClickConfigBtn();
  void ClickMusicBtn();
  void ClickVoiceBtn();
  void ClickSeBtn();
  void Open();
  void Close();
  void UpdateTexture();
  void ChangeButtonColor(int _btnNum, bool _isOn);
  bool CheckTouchBtn();
  void OpenComplete() { isOpenComplete = true; }

  bool IsOpen() const { return isOpen; }
  bool IsOpenComplete() const { return isOpenComplete; }

  // Scene data.
  engine::Ref<ButtonController> soundBtn;
  std::array<engine::Ref<ButtonController>, 3> configBtnlist;
  // Seconds for the sideways move; the fade takes half of it.
  float animationTime = 0.75f;

 private:
  // False while the panel is closed or still fading in, so early presses change nothing.
  bool CanToggle() const { return isOpen && isOpenComplete; }
  void Slide(int _no, float _x, float _alpha, bool _notifyOpen);

  // Local x of each button when open, taken from the scene in Awake; the closed position is 0.
  std::array<float, 3> defPos{};
  bool isOpen = false;
  bool isOpenComplete = false;
};
