/*
 * Builds the template of one dialog button and runs its press. The template puts a sliced frame,
 * the button component and a toolkit controller on one object, with the caption on a child. A tap
 * goes from the controller's click event to ClickButton, which hands the button's number to the
 * stored callback and keeps the answer. Number and callback must both be set before a press
 * counts.
 */
#include "framework/dialogs/DMButton.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/sprite/SlicedSprite.h"
#include "engine/sprite/SpriteCollection.h"
#include "framework/widgets/ButtonController.h"

namespace {

constexpr const char* kFramePicture = "btn_dialog";
constexpr engine::Vector2 kFrameSize{230.0f, 96.0f};
constexpr int kSortingOrder = 1002;

}  // namespace

void DMButton::RegisterTemplate(engine::Engine& engine) {
  engine.templates().Register(kTemplateName, [](engine::GameObject& object) {
    auto* frame = object.AddComponent<engine::SlicedSprite>(engine::SpriteCollection::FromArt("dialog", {kFramePicture}));
    frame->SetDimensions(kFrameSize);
    frame->SetSortingOrder(kSortingOrder);
    auto* labelObject = engine::GameObject::Create("Label", &object);
    labelObject->transform().SetLocalPosition({0, -4, 0});
    auto* label = labelObject->AddComponent<engine::RichLabel>();
    label->SetColor(engine::Color::white());
    label->SetSortingOrder(kSortingOrder + 1);
    auto* button = object.AddComponent<DMButton>();
    button->mText = label;
    button->mTexture = object.AddComponent<SlicedSpriteController>();
    auto* controller = object.AddComponent<ButtonController>();
    controller->text = label;
    controller->BindSceneClickEvent([button] { button->ClickButton(); });
  });
}

void DMButton::Awake() { GetDefDimensions(); }

// The size is kept only once a frame exists, so a call before mTexture is set returns the default
// and a later call can still take it.
engine::Vector2 DMButton::GetDefDimensions() {
  if (!mDefTaken && mTexture) {
    mDefDimensions = mTexture->Dimensions();
    mDefTaken = true;
  }
  return mDefDimensions;
}

// A callback that answers false leaves mClick unset, so the button can be pressed again.
void DMButton::ClickButton() {
  if (mClick || !mCallBack || mButtonNo < 0) return;
  mClick = mCallBack(mButtonNo);
}

void DMButton::SetButtonText(const std::string& _text, float _charSize) {
  if (_text == "全国遠征へ") {
    mCharSize = 300.0f;
  } else if (_text == "トーナメント") {
    mCharSize = 280.0f;
  } else {
    mCharSize = _charSize;
  }
  engine::RichLabel* label = Label();
  if (!label) return;
  // Rounded to whole pixels: 340 × 0.13 = 44.2 gives 44, 300 gives 39 and 280 gives 36.
  label->SetFontSize(static_cast<int>(std::lround(mCharSize * kFontPixelsPerCharSize)));
  label->SetText(_text);
}

void DMButton::SetButtonData(const std::string& _text, float _charSize, ButtonCallBack _callBack) {
  SetButtonText(_text, _charSize);
  mCallBack = std::move(_callBack);
}

engine::RichLabel* DMButton::Label() const { return mText.get(); }

std::string DMButton::GetText() const {
  engine::RichLabel* label = Label();
  return label ? label->text() : std::string();
}

engine::Vector2 DMButton::GetSize() { return mTexture ? mTexture->Dimensions() : engine::Vector2{}; }
