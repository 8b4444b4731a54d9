#pragma once
#include <functional>
#include <string>

// The message dialogs of the setup screens.
namespace setup_dialog {

// A message closed by a touch anywhere; `closed` (optional) runs once it has closed.
void Message(const std::string& text, std::function<void()> closed = {});
// "はい" runs `yes`; "いいえ" only closes.
void Confirm(const std::string& text, std::function<void()> yes);
// A route offer: the route button runs `route`; "閉じる" (the last button, so the back key
// takes it) only closes.
void Route(const std::string& text, const std::string& routeButton, std::function<void()> route,
           float buttonTextSize = 0.0f);

inline constexpr const char* kDiscardEdit = "編集した内容が\n反映されませんが\nよろしいですか？";
inline constexpr const char* kGachaUnlock = "ガチャで獲得することで\n解放されます";

}  // namespace setup_dialog
