#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/sprite/RichLabel.h"
#include "framework/widgets/SlicedSpriteController.h"

// One button of the message dialog's row: a sliced frame with a rich-text caption. The dialog
// gives it its number when it builds the row (the object is also named "DialogButton" + number,
// but the name is not read back); the first accepted press is final.
class DMButton : public engine::Component {
 public:
  // Takes the button number, answers whether the press was accepted.
  using ButtonCallBack = std::function<bool(int)>;
  static constexpr float DEF_CHAR_SIZE = 340.0f;
  static constexpr const char* kTemplateName = "DialogButton";
  // Caption font pixels per unit of label size (340 gives 44 px).
  static constexpr float kFontPixelsPerCharSize = 0.13f;

  // Registers the button template the dialog builds its row from.
  static void RegisterTemplate(engine::Engine& engine);

  // The press of the button's own toolkit button.
  void ClickButton();
  // Size 300 for "全国遠征へ", 280 for "トーナメント", else `_charSize`.
  void SetButtonText(const std::string& _text, float _charSize);
  void SetButtonData(const std::string& _text, float _charSize, ButtonCallBack _callBack);
  void SetCallBack(ButtonCallBack _callBack) { mCallBack = std::move(_callBack); }
  void SetButtonNo(int no) { mButtonNo = no; }
  int GetButtonNo() const { return mButtonNo; }

  engine::Vector2 GetSize();
  float GetWidth() { return GetSize().x; }
  // The frame's dimensions when it was created (taken on first use when the button was
  // built under a hidden parent and has not woken yet).
  engine::Vector2 GetDefDimensions();
  std::string GetText() const;
  engine::RichLabel* Label() const;
  float GetCharSize() const { return mCharSize; }
  bool IsClicked() const { return mClick; }

  void Awake() override;

  // Scene data.
  engine::Ref<engine::RichLabel> mText;
  engine::Ref<SlicedSpriteController> mTexture;

 private:
  bool mClick = false;
  ButtonCallBack mCallBack;
  int mButtonNo = -1;  // -1 until the dialog numbers it: a press then does nothing
  engine::Vector2 mDefDimensions;
  bool mDefTaken = false;
  float mCharSize = DEF_CHAR_SIZE;
};
