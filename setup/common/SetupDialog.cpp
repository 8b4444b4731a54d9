/*
 * Turns a few fixed kinds of dialog into the flat parameter list the dialog manager takes, where
 * each key is followed directly by its value. Open passes the list on; without a manager nothing
 * is shown and no callback runs from here.
 */
#include "setup/common/SetupDialog.h"

#include <vector>

#include "framework/dialogs/DM.h"

namespace setup_dialog {
namespace {
using P = DM::PARAM_LIST;

void Open(std::vector<DMValue> params) {
  if (auto dialog = DM::Instance()) dialog->OpenDialog(params);
}
}  // namespace

void Message(const std::string& text, std::function<void()> closed) {
  std::vector<DMValue> params{P::DIALOG_TEXT, text, P::SHOW_BACK_FADE, true};
  // The key and its value are added together or not at all, so the pairs stay in step.
  if (closed) {
    params.emplace_back(P::CALL_BACK);
    params.emplace_back(DMValue::CallBack(std::move(closed)));
  }
  Open(std::move(params));
}

// Callbacks go by button position; the null second entry is the button that just closes.
void Confirm(const std::string& text, std::function<void()> yes) {
  Open({P::DIALOG_TEXT, text, P::SHOW_BACK_FADE, true, P::CALL_BACK,
        DM::List(std::vector<DM::CallBack>{std::move(yes), nullptr})});
}

void Route(const std::string& text, const std::string& routeButton, std::function<void()> route,
           float buttonTextSize) {
  std::vector<DMValue> params{P::DIALOG_TEXT, text, P::SHOW_BACK_FADE, true,
                              P::CALL_BACK, DM::List(std::vector<DM::CallBack>{std::move(route), nullptr}),
                              P::BUTTON_TEXT, DM::List(std::vector<std::string>{routeButton, "閉じる"})};
  // Zero or less leaves the size out, and so to the dialog.
  if (buttonTextSize > 0.0f) {
    params.emplace_back(P::BUTTON_CHAR_SIZE);
    params.emplace_back(buttonTextSize);
  }
  Open(std::move(params));
}

}  // namespace setup_dialog
