#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/sprite/TextRenderer.h"

// The game's text field: a tap on its box collider opens the on-screen keyboard; on
// confirmation what was typed is cleaned before it becomes a name (characters the font cannot
// show are marked and dropped, the text is cut to its limit, forbidden words are removed).
// One keyboard is open in the whole game at a time. Texts are UTF-8; lengths count UTF-16 units.
class InputFieldCustom : public engine::Component {
 public:
  static constexpr const char* CAN_NOT_USE_MARK = "斷";

  // Scene data.
  engine::Vector3 touchArea{100.0f, 100.0f, 1.0f};
  engine::Vector3 touchAreaCenter;
  bool isCanNotUseCharacterAutoDelete = true;
  int keyboardType = 0;
  bool isPassword = false;
  bool isAlert = false;
  int characterLimit = 0;
  // The label that shows the text: a text mesh or rich label.
  engine::Ref<engine::TextRenderer> inputText;
  engine::TextRenderer* Label() const { return inputText.get(); }

  // Events; each may be unset.
  std::function<void()> OnInputStart;
  std::function<void()> OnInputOpenCancel;
  std::function<void(const std::string&)> OnInputCancel;
  std::function<void(const std::string&)> OnInputDone;
  std::function<void(const std::string&)> OnInputComplete;
  // Gets the keyboard's new text.
  std::function<void(const std::string&)> OnChangeText;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void OpenKeyboard();
  void CloseKeyboard();
  const std::string& Text() const { return decisionText; }
  // Cuts the value to the limit (no filter), keeps it and shows it.
  void Text(std::string_view value);
  // Shows _text in the label without changing Text().
  void SetText(const std::string& _text);
  std::string GetInputText() const;
  bool CheckCloseKeyboard() const;
  bool CheckInputCancel() const;
  bool CheckInputDone() const;
  bool IsOpen() const { return isOpen; }
  float GetCharacterNum() const { return characterNum; }

  std::string CheckCharacterLimit(std::string_view _text);
  static bool CheckCanNotUseCharacter(std::string_view _text);
  static std::string DeleteanNotUseCharacter(std::string_view _text);
  static bool CheckBlankOnly(std::string_view _text);
  // The confirmation filter without the keyboard: allowed elements kept, others marked (or
  // dropped with auto-delete), the length rule, then the forbidden words. Sets
  // IsCanNotUseCharcterIncude.
  std::string CleanConfirmedText(std::string_view typed);
  static std::string RemoveForbiddenWords(std::string text);
  // A name from outside (another school's record) under the rules of a confirmed typed name:
  // elements the allowed set lacks are dropped, the text is cut to characterLimit (0: no
  // limit), forbidden words are removed. The set is the scene's, or the shipped one where the
  // scene holds none (data read before any scene).
  static std::string CleanOutsideText(std::string_view text, int characterLimit);
  static const std::vector<std::string>& DelWord();

  bool IsCanNotUseCharcterIncude() const { return isCanNotUseCharcterIncude; }
  bool DisableFlg() const { return disableFlg; }
  void SetDisableFlg(bool on) { disableFlg = on; }
  static bool AllDisableFlg() { return allDisableFlg; }
  static void SetAllDisableFlg(bool on) { allDisableFlg = on; }
  static bool IsOpenAnyKeyboard() { return isOpenAnyKeyboard; }
  // Between tests: forgets an open keyboard left by a destroyed scene.
  static void ResetStatics();

  engine::BoxCollider* GetTouchAreaCollider() const { return touchAreaCollider.get(); }

 private:
  void DetectTap();
  std::string LabelText() const;

  std::shared_ptr<engine::TouchScreenKeyboard> keyboard;
  engine::Ref<engine::BoxCollider> touchAreaCollider;
  bool isTouch = false;
  bool isOpen = false;
  float characterNum = 0.0f;
  std::string prevText;
  std::string nowText;
  std::string decisionText;
  bool isCanNotUseCharcterIncude = false;
  bool disableFlg = false;

  static inline bool isOpenAnyKeyboard = false;
  static inline bool allDisableFlg = false;
};
