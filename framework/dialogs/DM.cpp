/*
 * Shows a message box described by a list of keys and values, answered by a row of buttons or by
 * one button over the whole screen. OpenDialog reads the parameters, lays out the box and puts a
 * handler on SceneManager's layer list; Update then grows the box from EXPAND to OPEN. A click
 * only stores the button's number and starts DEDUCTION. The callback runs after the shrink, from
 * DialogClose, once the box is hidden and the close has been reported. Clicks count only while the
 * handler is the top layer.
 */
#include "framework/dialogs/DM.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SlicedSprite.h"
#include "engine/sprite/SpriteCollection.h"
#include "engine/text/Utf16.h"
#include "framework/core/FrameworkHooks.h"
#include "framework/screens/GlobalCameraManager.h"
#include "framework/widgets/ButtonController.h"

namespace {

using LayerCloseType = SceneManager::LayerCloseType;
// Sets how far the easing overshoots: at this value the box peaks at about 1.1 times its final
// size.
constexpr float kBack = 1.70158f;
constexpr engine::Vector2 kDefaultBoxSize{620.0f, 380.0f};
constexpr float kDefaultCharSize = 10.0f;
constexpr int kMessageFontSize = 36;
constexpr int kBackdropOrder = 990;
constexpr int kBoxOrder = 1000;
constexpr engine::Vector2 kDesignSize{750.0f, 1334.0f};
// Thin: the collider only has to stop rays cast from the camera.
constexpr float kColliderDepth = 1.0f;

std::string Lower(std::string text) {
  // tolower needs a value in the unsigned char range, and where char is signed the bytes of
  // non-ASCII text would be negative.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

const char* CloseTypeName(LayerCloseType type) {
  switch (type) {
    case LayerCloseType::NORMAL: return "NORMAL";
    case LayerCloseType::CHANGE_SCENE: return "CHANGE_SCENE";
    case LayerCloseType::BACK_KEY: return "BACK_KEY";
  }
  return "";
}

const char* StateName(DM::DIALOG_STATE state) {
  switch (state) {
    case DM::DIALOG_STATE::NON: return "NON";
    case DM::DIALOG_STATE::EXPAND: return "EXPAND";
    case DM::DIALOG_STATE::OPEN: return "OPEN";
    case DM::DIALOG_STATE::DEDUCTION: return "DEDUCTION";
    case DM::DIALOG_STATE::CLOSE: return "CLOSE";
  }
  return "";
}

}  // namespace

// Builds the whole object tree in code. The touch block and the box start inactive and are
// switched on by OpenDialog.
DM* DM::Create(engine::GameObject* parent) {
  auto* root = engine::GameObject::Create("DM", parent);
  auto collection = engine::SpriteCollection::FromArt("dialog", {"black", "dialog_frame"});

  auto* blockObject = engine::GameObject::Create("TouchBlock", root);
  auto* block = blockObject->AddComponent<engine::Sprite>(collection, collection->FindIndex("black"));
  block->SetScale({1000.0f / 16.0f, 1400.0f / 16.0f, 1.0f});
  block->SetColor(engine::Color(0, 0, 0, 0));
  block->SetSortingOrder(kBackdropOrder);
  auto* whole = blockObject->AddComponent<engine::Button>();
  // Larger than the 750 by 1334 design size, with 125 units to spare on the left and right and 33
  // above and below.
  whole->SetHitRect(engine::Rect(-500.0f, -700.0f, 1000.0f, 1400.0f));
  auto* wholeController = blockObject->AddComponent<ButtonController>();
  wholeController->targetScale = 1.0f;
  blockObject->SetActive(false);

  auto* boxObject = engine::GameObject::Create("Dialog", root);
  auto* box = boxObject->AddComponent<engine::SlicedSprite>(collection, collection->FindIndex("dialog_frame"));
  box->SetDimensions(kDefaultBoxSize);
  box->SetSortingOrder(kBoxOrder);
  auto* collider = boxObject->AddComponent<engine::BoxCollider>();
  collider->SetSize({kDesignSize.x, kDesignSize.y, kColliderDepth});
  collider->SetIsTrigger(true);
  auto* textObject = engine::GameObject::Create("DialogText", boxObject);
  auto* text = textObject->AddComponent<engine::TextMesh>();
  text->SetFontSize(kMessageFontSize);
  text->SetCharacterSize(kDefaultCharSize);
  text->SetAnchor(engine::TextAnchor::UpperCenter);
  text->SetColor(engine::Color::FromBytes(58, 42, 34));
  text->SetSortingOrder(kBoxOrder + 1);
  auto* anchor = engine::GameObject::Create("ButtonAnchor", boxObject);
  boxObject->SetActive(false);

  auto* dm = root->AddComponent<DM>();
  dm->mTouchBlock = blockObject->AddComponent<SpriteController>();
  dm->mDialogWholeButton = whole;
  dm->mDialog = boxObject->AddComponent<SlicedSpriteController>();
  dm->mDialogText = text;
  dm->mDialogCollider = collider;
  dm->mButtonAnchor = anchor;
  // The bound call holds a plain pointer, so the controller must not outlive this component; both
  // belong to the tree under root.
  wholeController->BindSceneClickEvent([dm] { dm->ClickDialogButton(); });
  return dm;
}

void DM::Register(engine::Engine& engine) {
  DMButton::RegisterTemplate(engine);
  // The instance is looked up when the hook is called, so the hook can be set before a dialog
  // exists and does nothing while there is none.
  FrameworkHooks::Get().dialogCloseChangeScene = [] {
    if (auto dm = Instance()) dm->DialogClose(LayerCloseType::CHANGE_SCENE);
  };
}

// Levels are matched for equality, not by rank: a setting of ERROR shows errors but no warnings,
// and VERVOSE shows everything.
bool DM::IsShowLog(SHOW_LOG_TYPE _data) const { return _data == SHOW_LOG || SHOW_LOG == SHOW_LOG_TYPE::VERVOSE; }

void DM::Info(const std::string& text) const {
  if (IsShowLog()) engine::Log::Write(kLogTag, text);
}

void DM::TypeError(const DMValue& value) const {
  if (IsShowLog(SHOW_LOG_TYPE::ERROR)) engine::Log::Write(kLogTag, "型が違います : " + value.ToString());
}

// Pairs up a flat list: {"a", 1, "b", 2} gives a = 1 and b = 2. A repeated key keeps its last
// value, and an odd count is logged and gives an empty table.
DM::Table DM::Hash(const std::vector<DMValue>& args) {
  Table table;
  if (args.size() % 2 != 0) {
    engine::Log::Write(kLogTag, "Tween Error: Hash requires an even number of arguments!");
    return table;
  }
  for (std::size_t i = 0; i < args.size(); i += 2) {
    const std::string* key = args[i].Text();
    // A key that is not a text cannot be looked up by anyone: it is dropped.
    if (key) table[*key] = args[i + 1];
  }
  return table;
}

// Lets callers write keys in any case. Param compares exactly, so the PARAM_LIST names must
// themselves be lower case.
DM::Table DM::CleanArgs(const Table& args) {
  Table cleaned;
  for (const auto& [key, value] : args) cleaned[Lower(key)] = value.Cleaned();
  return cleaned;
}

// Finds the handler at any depth of the list, whereas IsActive and IsOpen need it on top.
bool DM::IsHandlerInStack() {
  auto manager = SceneManager::Instance();
  if (!manager) return false;
  const auto& list = manager->GetLayerCloseList();
  return std::find(list.begin(), list.end(), Handler()) != list.end();
}

// Looks at the box's visibility and not at mDialogState, so it stays true while the box is
// shrinking. OpenDialog therefore drops a request made during the shrink.
bool DM::IsActive() {
  auto manager = SceneManager::Instance();
  return mDialog && mDialog->gameObject().activeSelf() && manager &&
         manager->GetNowLayerCloseCallBack() == Handler();
}

bool DM::IsOpen() {
  auto manager = SceneManager::Instance();
  return (mDialogState == DIALOG_STATE::EXPAND || mDialogState == DIALOG_STATE::OPEN) && manager &&
         manager->GetNowLayerCloseCallBack() == Handler();
}

void DM::OpenDialog(const std::vector<DMValue>& _paramList) {
  if (IsActive()) {
    if (IsShowLog(SHOW_LOG_TYPE::WARNING)) engine::Log::Write(kLogTag, "ダイアログがActive状態");
    return;
  }
  if (_paramList.size() % 2 != 0) {
    // Called only for its log line; returning here leaves a dialog that lies below another layer
    // as it was.
    Hash(_paramList);
    return;
  }
  Info("ダイアログを表示する");
  // Opened again while another layer lies above it: the old row goes, and its layer entry
  // is kept rather than doubled, so one close leaves no stale entry behind.
  const bool reopening = IsHandlerInStack();
  // BuildButtonRow appends to the list, so buttons left from an earlier opening would be counted
  // in the new layout.
  DestroyButtons();
  mTouchBlock->gameObject().SetActive(true);
  mDialogParameter = CleanArgs(Hash(_paramList));
  InitLists();
  if (IsShowLog()) {
    int count = 0;
    for (const auto& [key, value] : mDialogParameter) {
      engine::Log::Write(kLogTag, "mDialogParameter : " + std::to_string(count++) + " : Key = " + key +
                                      " : Data = " + value.ToString());
    }
  }
  ReadMessage();
  ReadCallBacks();
  ReadLabels();
  // A single callback gets no button, and a tap anywhere closes the dialog. Two or more make a row
  // unless NON_BUTTON is present, and any label makes one regardless.
  mIsButtonCreate = (!Param(PARAM_LIST::NON_BUTTON) && mCallBack.size() >= 2) || !mBtnText.empty();
  PlaceBox();
  mTouchBlock->SetColorA(Param(PARAM_LIST::SHOW_BACK_FADE) && Param(PARAM_LIST::SHOW_BACK_FADE)->Flag() ? kBackFadeAlpha
                                                                                                        : 0.0f);
  if (const DMValue* fade = Param(PARAM_LIST::SHOW_BACK_FADE); fade && !fade->Flag()) TypeError(*fade);

  // Measured after ReadMessage has set the text and its character size; SizeBox and BuildButtonRow
  // both work from this value.
  mDialogTextShowSize = {GetDialogText()->size().x, GetDialogText()->size().y, 0.0f};
  mDialog->SetDimensions(mDefDialogSize);
  SizeBox(mIsButtonCreate);
  mButtonCharSize = NumberParam(PARAM_LIST::BUTTON_CHAR_SIZE).value_or(DMButton::DEF_CHAR_SIZE);
  if (mIsButtonCreate) {
    BuildButtonRow();
    // With a row on show, only its buttons may answer.
    mDialogWholeButton->SetEnabled(false);
  } else {
    // The text hangs from its upper centre, so half its height centres it: 120 high, it spans 60
    // to -60.
    mDialogText->transform().SetLocalPosition({0, mDialogTextShowSize.y * 0.5f, 0});
    mDialogWholeButton->SetEnabled(true);
  }

  // Scaled to nothing before it is activated, so the box cannot appear at full size ahead of the
  // first step of the growth.
  SetBoxScale(0.0f);
  mDialog->gameObject().SetActive(true);
  // A finished shrink leaves its full time here, which would end the new growth on its first
  // frame.
  mScalingTime = 0.0f;
  mDialogState = DIALOG_STATE::EXPAND;
  if (!reopening) {
    if (auto manager = SceneManager::Instance()) manager->AddNowLayerCloseCallBack(Handler());
  }
}

// The body runs at the first opening only. It has to come before ReadMessage and SizeBox change
// the text and the box, because later dialogs return to the sizes recorded here.
void DM::InitLists() {
  if (mInitListFlg) return;
  mInitListFlg = true;
  mCallBack.clear();
  mBtnText.clear();
  mDefDialogTextSize = GetDialogText()->characterSize();
  mDefDialogSize = mDialog->Dimensions();
}

// The pointer leads into mDialogParameter and is good only until the next OpenDialog replaces the
// table.
const DMValue* DM::Param(const std::string& key) const {
  auto it = mDialogParameter.find(key);
  return it == mDialogParameter.end() ? nullptr : &it->second;
}

// A missing key and a value of the wrong type both give nothing, so callers use their default;
// only the wrong type is logged.
std::optional<float> DM::NumberParam(const std::string& key) const {
  const DMValue* value = Param(key);
  if (!value) return std::nullopt;
  if (auto number = value->Number()) return number;
  TypeError(*value);
  return std::nullopt;
}

std::optional<engine::Vector3> DM::VectorParam(const std::string& key) const {
  const DMValue* value = Param(key);
  if (!value) return std::nullopt;
  if (auto vector = value->Vector()) return vector;
  TypeError(*value);
  return std::nullopt;
}

// Takes one text or a list of lines, so {"A", "B"} becomes A and B on two lines. A missing or
// mistyped message empties the text, which keeps the previous dialog's words from showing.
void DM::ReadMessage() {
  std::string message;
  if (const DMValue* text = Param(PARAM_LIST::DIALOG_TEXT)) {
    if (text->Text()) {
      message = *text->Text();
    } else if (const auto* lines = text->TextList()) {
      for (std::size_t i = 0; i < lines->size(); ++i) message += (i ? "\n" : "") + (*lines)[i];
    } else {
      TypeError(*text);
    }
  }
  GetDialogText()->SetText(message);
  const DMValue* size = Param(PARAM_LIST::CHAR_SIZE);
  // Set on every opening, so a size one dialog asked for does not carry over to the next.
  GetDialogText()->SetCharacterSize(size && size->Number() ? *size->Number() : mDefDialogTextSize);
}

void DM::ReadCallBacks() {
  // Cleared ahead of the early return; otherwise a dialog without callbacks would run those of the
  // dialog before it.
  mCallBack.clear();
  const DMValue* calls = Param(PARAM_LIST::CALL_BACK);
  if (!calls) return;
  if (const auto* list = calls->CallList()) {
    mCallBack = *list;
  } else if (const auto* call = calls->Call()) {
    mCallBack.push_back(*call);
  } else {
    TypeError(*calls);
  }
}

void DM::ReadLabels() {
  // Labels left over from an earlier dialog would make OpenDialog build a button row.
  mBtnText.clear();
  const DMValue* labels = Param(PARAM_LIST::BUTTON_TEXT);
  if (!labels) return;
  if (const auto* list = labels->TextList()) {
    mBtnText = *list;
  } else if (const auto* text = labels->Text()) {
    mBtnText.push_back(*text);
  } else {
    TypeError(*labels);
  }
}

engine::Vector2 DM::DesignSize() const {
  if (auto camera = GlobalCameraManager::Instance()) return {camera->GetWidth(), camera->GetHeight()};
  return kDesignSize;
}

engine::Vector3 DM::GetDialogColliderCenter() const {
  return mDialogCollider ? mDialogCollider->center() : engine::Vector3{};
}

// Applies three groups of keys, each overriding the one before on the axes it sets: POS counts
// from the lower left corner, POS_L from the centre, and POS_WH in fractions of the design size.
// Within a group a vector key hides the single-axis keys, even if its value has the wrong type. On
// a 750 wide design, POS_X 375, POS_X_L 0 and POS_W 0.5 all give x = 0.
void DM::PlaceBox() {
  const engine::Vector2 design = DesignSize();
  const engine::Vector3 half{design.x * 0.5f, design.y * 0.5f, 0.0f};
  engine::Vector3 p{0, 0, 0};
  if (Param(PARAM_LIST::POS)) {
    if (auto v = VectorParam(PARAM_LIST::POS)) p = {v->x - half.x, v->y - half.y, v->z};
  } else {
    if (auto x = NumberParam(PARAM_LIST::POS_X)) p.x = *x - half.x;
    if (auto y = NumberParam(PARAM_LIST::POS_Y)) p.y = *y - half.y;
    if (auto z = NumberParam(PARAM_LIST::POS_Z)) p.z = *z;
  }
  if (Param(PARAM_LIST::POS_L)) {
    if (auto v = VectorParam(PARAM_LIST::POS_L)) p = *v;
  } else {
    if (auto x = NumberParam(PARAM_LIST::POS_X_L)) p.x = *x;
    if (auto y = NumberParam(PARAM_LIST::POS_Y_L)) p.y = *y;
    if (auto z = NumberParam(PARAM_LIST::POS_Z_L)) p.z = *z;
  }
  if (Param(PARAM_LIST::POS_WH)) {
    if (auto v = VectorParam(PARAM_LIST::POS_WH)) p = {v->x * design.x - half.x, v->y * design.y - half.y, p.z};
  } else {
    if (auto w = NumberParam(PARAM_LIST::POS_W)) p.x = *w * design.x - half.x;
    if (auto h = NumberParam(PARAM_LIST::POS_H)) p.y = *h * design.y - half.y;
  }
  mDialog->transform().SetLocalPosition(p);
  // The box moves; its collider stays over the screen's centre.
  if (mDialogCollider) mDialogCollider->SetCenter({-p.x, -p.y, 0.0f});
}

// DIALOG_SIZE settles both sides. Otherwise each side takes its own key, or grows once the text
// passes DIALOG_RESIZE_BODER, keeping the default margin around it. With a default width of 620
// and, say, a border of 520, a text 600 wide gives 600 + 100 = 700. A button row lowers the height
// limit by 50 and adds 100 to a height grown this way.
void DM::SizeBox(bool withButtons) {
  const engine::Vector3& text = mDialogTextShowSize;
  if (auto size = VectorParam(PARAM_LIST::DIALOG_SIZE)) {
    mDialog->SetDimensions({size->x, size->y});
    return;
  }
  engine::Vector2 box = mDefDialogSize;
  if (auto w = NumberParam(PARAM_LIST::DIALOG_SIZE_W)) {
    box.x = *w;
  } else if (text.x > DIALOG_RESIZE_BODER.x) {
    box.x = text.x + (mDefDialogSize.x - DIALOG_RESIZE_BODER.x);
  }
  if (auto h = NumberParam(PARAM_LIST::DIALOG_SIZE_H)) {
    box.y = *h;
  } else if (text.y > DIALOG_RESIZE_BODER.y - (withButtons ? 50.0f : 0.0f)) {
    box.y = text.y + (mDefDialogSize.y - DIALOG_RESIZE_BODER.y) + (withButtons ? 100.0f : 0.0f);
  }
  mDialog->SetDimensions(box);
}

void DM::BuildButtonRow() {
  // Labels without callbacks still get their buttons; a missing callback does nothing.
  const std::size_t count = std::max(mCallBack.size(), mBtnText.size());
  mCallBack.resize(count);
  engine::Engine& engine = gameObject().engine();
  for (std::size_t i = 0; i < count; ++i) {
    engine::GameObject* object = engine.templates().Instantiate(mDialogButtonPref, mButtonAnchor.get());
    DMButton* button = object ? object->GetComponent<DMButton>() : nullptr;
    if (!button) {
      if (object) engine.Destroy(object);
      continue;
    }
    object->SetName(BUTTON_BASE_NAME + std::to_string(i));
    // Without a label of its own, the first button reads yes and every later one no.
    const std::string label = i < mBtnText.size() ? mBtnText[i] : (i == 0 ? "はい" : "いいえ");
    button->SetButtonText(label, mButtonCharSize);
    // The number is the place in the callback list, not in the row, so a button that could not be
    // built does not shift the callbacks of the others.
    button->SetButtonNo(static_cast<int>(i));
    button->SetCallBack([this](int no) { return ClickButton(no); });
    mDialogButton.emplace_back(button);
  }
  if (mDialogButton.empty()) return;

  const engine::Vector2 boxSize = mDialog->Dimensions();
  const engine::Vector2 buttonSize = mDialogButton.front()->GetDefDimensions();
  const float H = boxSize.y;
  if (GetDialogText()->text().empty()) {
    mButtonAnchor->transform().SetLocalPosition({0, 0, 0});
  } else {
    // Puts the buttons' lower edge BUTTON_UNDER_SPACE above the lower edge of the box.
    const float anchorY = BUTTON_UNDER_SPACE - H * 0.5f + buttonSize.y * 0.5f;
    mButtonAnchor->transform().SetLocalPosition({0, anchorY, 0});
    const float T = mDialogTextShowSize.y;
    // Centres the text between the row's centre and the top of the box. With H 380, anchorY -120
    // and T 100 the middle is (190 - 120) / 2 = 35, so the text's top goes to 85.
    mDialogText->transform().SetLocalPosition({0, T * 0.5f + (H * 0.5f - (H * 0.5f - anchorY) * 0.5f), 0});
  }
  const float n = static_cast<float>(mDialogButton.size());
  // The distance between button centres grows with the button width and the count. Two buttons 200
  // wide in a 620 box give (620 + 112) / 3 = 244, so they sit at -122 and 122; a single button
  // sits at 0.
  const float d = (boxSize.x + buttonSize.x * (n * 1.4f * 0.1f) * n) / (n + 1.0f);
  float x = -d * (n - 1.0f) * 0.5f;
  for (auto& button : mDialogButton) {
    button->transform().SetLocalPosition({x, 0, 0});
    x += d;
  }
}

void DM::DestroyButtons() {
  for (auto it = mDialogButton.rbegin(); it != mDialogButton.rend(); ++it) {
    if (!*it) continue;
    engine::GameObject& object = (*it)->gameObject();
    // Hidden at once: its end-of-frame destruction must not leave it pressable until then.
    object.SetActive(false);
    object.engine().Destroy(&object);
  }
  mDialogButton.clear();
}

void DM::SetBoxScale(float scale) {
  engine::Transform& t = mDialog->transform();
  t.SetLocalScale({scale, scale, t.localScale().z});
}

void DM::Update() {
  if (mDialogState == DIALOG_STATE::EXPAND) {
    // Unscaled time lets the box open and close while a pause holds the time scale at 0.
    mScalingTime += engine::Time::UnscaledDeltaTime();
    if (mScalingTime < SCALING_TIME) {
      const float u = mScalingTime / SCALING_TIME - 1.0f;
      // As u goes from -1 to 0 the scale rises from 0, passes 1 up to about 1.1 and settles at 1.
      SetBoxScale(u * u * ((kBack + 1.0f) * u + kBack) + 1.0f);
    } else {
      SetBoxScale(1.0f);
      mScalingTime = 0.0f;
      mDialogState = DIALOG_STATE::OPEN;
    }
  } else if (mDialogState == DIALOG_STATE::DEDUCTION) {
    mScalingTime += engine::Time::UnscaledDeltaTime();
    if (mScalingTime < SCALING_TIME) {
      const float v = mScalingTime / SCALING_TIME;
      // The growth run backwards: the box first swells to about 1.1, near v = 0.42, and then falls
      // to 0.
      SetBoxScale(1.0f - v * v * ((kBack + 1.0f) * v - kBack));
    } else {
      SetBoxScale(0.0f);
      // Set before DialogClose, because a callback run there may open the dialog again, and
      // writing the state afterwards would undo its EXPAND.
      mDialogState = DIALOG_STATE::CLOSE;
      DialogClose(LayerCloseType::NORMAL);
    }
  }
}

// Accepts a press from the start of the growth. The change to DEDUCTION makes any further press
// return false, so a dialog is answered once.
bool DM::ClickButton(int _no) {
  Info("ボタンを押したとき");
  if ((mDialogState != DIALOG_STATE::EXPAND && mDialogState != DIALOG_STATE::OPEN) || !IsActive()) return false;
  Info("ボタンを押したときの処理");
  mClickButtonNo = _no;
  mDialogState = DIALOG_STATE::DEDUCTION;
  CallHook(FrameworkHooks::Get().playButtonSound);
  return true;
}

void DM::OtherClose(LayerCloseType _closeType) {
  Info(std::string("OtherClose : ") + CloseTypeName(_closeType));
  switch (_closeType) {
    case LayerCloseType::CHANGE_SCENE:
      DialogClose(LayerCloseType::CHANGE_SCENE);
      break;
    case LayerCloseType::BACK_KEY:
      // The back key counts as pressing the last button, number 1 in a row of two, and takes the
      // same path with sound and shrink. With one button or none it is number 0.
      ClickButton(mDialogButton.size() < 2 ? 0 : static_cast<int>(mDialogButton.size()) - 1);
      break;
    case LayerCloseType::NORMAL:
      break;
  }
}

void DM::DialogClose(LayerCloseType _closeType) {
  Info("ダイアログを閉じる");
  mDialog->gameObject().SetActive(false);
  mTouchBlock->gameObject().SetActive(false);
  Info(std::string("DialogState : ") + StateName(mDialogState));
  DestroyButtons();
  if (_closeType == LayerCloseType::CHANGE_SCENE) {
    // Closed for good: a shrink still running must not finish later and pop the new
    // screen's layer or run a callback.
    mDialogState = DIALOG_STATE::CLOSE;
    return;
  }
  // The box is already hidden at this point, so an OpenDialog call from one of the callbacks below
  // passes the IsActive check.
  if (auto manager = SceneManager::Instance()) manager->CloseComplete();
  // Copies: a callback may open the dialog again, which rewrites these lists.
  const std::vector<CallBack> callBacks = mCallBack;
  if (!mIsButtonCreate) {
    // Without a row there is no choice to make, so one tap runs the whole list in order.
    for (const CallBack& call : callBacks) {
      if (call) call();
    }
  } else if (mClickButtonNo >= 0 && mClickButtonNo < static_cast<int>(callBacks.size()) && callBacks[mClickButtonNo]) {
    // A button whose callback is empty simply closes the dialog.
    callBacks[mClickButtonNo]();
  }
}

engine::TextMesh* DM::GetDialogText() const {
  return mDialogText.get();
}

float DM::GetDefDialogTextSize() {
  // Zero means not recorded yet; a call before the first opening stores the text's current size.
  if (mDefDialogTextSize == 0.0f && GetDialogText()) mDefDialogTextSize = GetDialogText()->characterSize();
  return mDefDialogTextSize;
}

float DM::GetTextMeshWidth(const engine::TextMesh& mesh) {
  float width = 0.0f;
  // Walks code points instead of bytes, since a Japanese character takes several bytes in UTF-8.
  // Characters the font lacks add no width.
  for (char32_t c : engine::ToCodePoints(mesh.text())) {
    if (mesh.HasCharacter(c)) width += static_cast<float>(mesh.CharacterAdvance(c));
  }
  // At character size 10 and world scale 1 the factor is 1, so advances of 30 and 20 give a width
  // of 50.
  return width * mesh.characterSize() * 0.1f * mesh.transform().lossyScale().x;
}

// Value 0 gives start and 1 gives end; near 0.58 the result lies about a tenth of the distance
// beyond end.
float DM::easeOutBack(float start, float end, float value) {
  const float v = value - 1.0f;
  return (end - start) * (v * v * ((kBack + 1.0f) * v + kBack) + 1.0f) + start;
}

// Starts by backing away from the goal: from 0 to 100, a value of 0.42 gives about -10.
float DM::easeInBack(float start, float end, float value) {
  return (end - start) * value * value * ((kBack + 1.0f) * value - kBack) + start;
}
