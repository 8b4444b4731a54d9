#pragma once
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/sprite/Button.h"
#include "engine/sprite/TextMesh.h"
#include "framework/dialogs/DMButton.h"
#include "framework/dialogs/DMValue.h"
#include "framework/screens/SceneManager.h"
#include "framework/core/SingletonCustom.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "framework/widgets/SpriteController.h"

// The one message dialog of the game: a box with a message, an optional row of buttons and a
// dimmed backdrop, opened with alternating keys and values. It scales in and out on unscaled
// time, owns a layer while open, answers the back key with its last button, and runs the
// caller's callbacks after it has closed and popped its layer, never at a screen change.
class DM : public SingletonCustom<DM> {
 public:
  using CallBack = DMValue::CallBack;
  using Table = std::map<std::string, DMValue>;

  struct PARAM_LIST {
    static inline const std::string DIALOG_TEXT = "dialog_text";
    static inline const std::string CALL_BACK = "call_back";
    static inline const std::string BUTTON_TEXT = "button_text";
    static inline const std::string CHAR_SIZE = "char_size";
    static inline const std::string POS = "pos";
    static inline const std::string POS_X = "pos_x";
    static inline const std::string POS_Y = "pos_y";
    static inline const std::string POS_Z = "pos_z";
    static inline const std::string POS_L = "pos_l";
    static inline const std::string POS_X_L = "pos_x_l";
    static inline const std::string POS_Y_L = "pos_y_l";
    static inline const std::string POS_Z_L = "pos_z_l";
    static inline const std::string POS_WH = "pos_wh";
    static inline const std::string POS_W = "pos_w";
    static inline const std::string POS_H = "pos_h";
    static inline const std::string DIALOG_SIZE = "dialog_size";
    static inline const std::string DIALOG_SIZE_H = "dialog_size_h";
    static inline const std::string DIALOG_SIZE_W = "dialog_size_w";
    static inline const std::string SHOW_BACK_FADE = "show_back_fade";
    static inline const std::string FROME_POS = "frome_pos";
    static inline const std::string FROME_POS_X = "frome_pos";
    static inline const std::string FROME_POS_Y = "frome_pos";
    static inline const std::string FROME_POS_Z = "frome_pos";
    static inline const std::string CREATE_BUTTON = "create_button";
    static inline const std::string NON_BUTTON = "non_button";
    static inline const std::string BUTTON_CHAR_SIZE = "button_char_size";
  };

  enum class DIALOG_STATE { NON = 0, EXPAND = 1, OPEN = 2, DEDUCTION = 3, CLOSE = 4 };
  enum class SHOW_LOG_TYPE { VERVOSE = 0, WARNING = 1, ERROR = 2, NONE = 3 };

  static inline const std::string BUTTON_BASE_NAME = "DialogButton";
  static constexpr const char* kLogTag = "DM";
  static constexpr float kBackFadeAlpha = 100.0f / 255.0f;

  // Builds the dialog's objects (the scene data of "Scene_Main") under `parent`.
  static DM* Create(engine::GameObject* parent = nullptr);
  // Registers the button template and the screen build's CHANGE_SCENE close.
  static void Register(engine::Engine& engine);

  void OpenDialog(const std::vector<DMValue>& _paramList);
  static std::vector<CallBack> List(std::vector<CallBack> _methodList) { return _methodList; }
  static std::vector<std::string> List(std::vector<std::string> _strList) { return _strList; }
  static std::vector<std::string> List(std::initializer_list<const char*> _strList) {
    return std::vector<std::string>(_strList.begin(), _strList.end());
  }

  bool IsOpen();
  bool IsActive();
  bool ClickButton(int _no);
  void ClickDialogButton() { ClickButton(0); }
  void DialogClose(SceneManager::LayerCloseType _closeType);
  void OtherClose(SceneManager::LayerCloseType _closeType);

  // Pairs into a table; an odd count gives an empty table after the error line.
  static Table Hash(const std::vector<DMValue>& args);
  // Lower-case keys; integers and reals as 32-bit floats.
  static Table CleanArgs(const Table& args);

  float GetDefDialogTextSize();
  // The advances of the characters the font holds × character size × 0.1 × world x scale.
  static float GetTextMeshWidth(const engine::TextMesh& mesh);
  static float easeOutBack(float start, float end, float value);
  static float easeInBack(float start, float end, float value);
  bool IsShowLog(SHOW_LOG_TYPE _data = SHOW_LOG_TYPE::VERVOSE) const;

  DIALOG_STATE GetDialogState() const { return mDialogState; }
  const std::vector<engine::Ref<DMButton>>& GetButtons() const { return mDialogButton; }
  bool IsButtonCreate() const { return mIsButtonCreate; }
  SlicedSpriteController* GetDialog() const { return mDialog.get(); }
  engine::TextMesh* GetDialogText() const;
  engine::Button* GetWholeButton() const { return mDialogWholeButton.get(); }
  SpriteController* GetTouchBlock() const { return mTouchBlock.get(); }
  engine::GameObject* GetButtonAnchor() const { return mButtonAnchor.get(); }
  engine::BoxCollider* GetDialogCollider() const { return mDialogCollider.get(); }
  engine::Vector3 GetDialogColliderCenter() const;
  int GetClickButtonNo() const { return mClickButtonNo; }

  void Update() override;

  // Scene data.
  SHOW_LOG_TYPE SHOW_LOG = SHOW_LOG_TYPE::VERVOSE;
  engine::Ref<SlicedSpriteController> mDialog;
  engine::Ref<engine::TextMesh> mDialogText;
  engine::Ref<engine::Button> mDialogWholeButton;
  std::string mDialogButtonPref = DMButton::kTemplateName;
  // A screen-sized tap area on the box that keeps taps from reaching the world behind it.
  engine::Ref<engine::BoxCollider> mDialogCollider;
  engine::Ref<SpriteController> mTouchBlock;
  engine::Ref<engine::GameObject> mButtonAnchor;
  engine::Vector3 DIALOG_RESIZE_BODER{540.0f, 260.0f, 0.0f};

 private:
  SceneManager::LayerClose Handler() { return SceneManager::LayerClose(this, &DM::OtherClose); }
  bool IsHandlerInStack();
  void Info(const std::string& text) const;
  void TypeError(const DMValue& value) const;

  void InitLists();
  void ReadMessage();
  void ReadCallBacks();
  void ReadLabels();
  void PlaceBox();
  void SizeBox(bool withButtons);
  void BuildButtonRow();
  void DestroyButtons();
  void SetBoxScale(float scale);
  const DMValue* Param(const std::string& key) const;
  std::optional<float> NumberParam(const std::string& key) const;
  std::optional<engine::Vector3> VectorParam(const std::string& key) const;
  engine::Vector2 DesignSize() const;

  std::vector<engine::Ref<DMButton>> mDialogButton;
  int mClickButtonNo = 0;
  float mButtonCharSize = DMButton::DEF_CHAR_SIZE;
  static constexpr float SCALING_TIME = 0.5f;
  float mScalingTime = 0.0f;
  DIALOG_STATE mDialogState = DIALOG_STATE::CLOSE;
  bool mInitListFlg = false;
  std::vector<CallBack> mCallBack;
  std::vector<std::string> mBtnText;
  float mDefDialogTextSize = 0.0f;
  engine::Vector3 mDialogTextShowSize;
  engine::Vector2 mDefDialogSize;
  static constexpr float BUTTON_UNDER_SPACE = 50.0f;
  Table mDialogParameter;
  bool mIsButtonCreate = false;
};
