#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/datetime/DateTime.h"

namespace engine {
class GameObject;
class TextRenderer;
}  // namespace engine
class OnlineProfile;

// The registration layer's small dialog: one page at a time, popped in 0.1 s after it is asked
// for. Pages: when the profile may change again, when the expedition week ends (both dated
// from the backend's week), the name error, the entry confirmation, and the two delete
// questions, which chain with the background kept and in the end delete nothing.
class OnlineEditableDialog : public engine::Component {
 public:
  enum class DIALOG_TYPE {
    EDITABLE_EDIT_CHECK = 0,
    EDITABLE_EDIT_NO = 1,
    EDITABLE_TEXT = 2,
    EDITABLE_DELETE = 3,
    EDITABLE_DELETE_CHECK = 4,
    EDITABLE_EDIT_FIRST_CHECK = 5,
  };
  static constexpr int DIALOG_NUM = 6;
  static constexpr float SHOW_DELAY = 0.1f;

  // Scene data.
  engine::Ref<OnlineProfile> onlineProfile;
  std::array<engine::Ref<engine::GameObject>, DIALOG_NUM> dialog;
  engine::Ref<engine::TextRenderer> check_text;
  engine::Ref<engine::TextRenderer> no_text;
  engine::Ref<engine::TextRenderer> first_check_text;
  engine::Ref<engine::GameObject> Frame;

  DIALOG_TYPE dialogType = DIALOG_TYPE::EDITABLE_EDIT_CHECK;
  bool checkFlg = false;

  void Show(DIALOG_TYPE type);
  bool IsShow() const;
  void InitEditCheck();
  void InitEditNo();
  void ShowInvoke();
  void Hide();
  void HideInvoke();
  void ClickHide();
  void ClickOk();
  void ClickDeleteOk();
  void ClickDeleteCheckOk();

  // "<colour>M月D日</color>" and the sentence, for the last day of the week that starts on `start`.
  static std::string WeekEndText(engine::DateTime start, const char* colorTag, const char* sentence);

  void OnEnable() override;

 private:
  engine::GameObject* Page() const;
  static engine::DateTime WeekStart();

  bool enabledOnce_ = false;
};
