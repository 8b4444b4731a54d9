/*
 * Runs one text-entry session at a time and switches SDL text input on and off with it. Open
 * closes a keyboard that is still visible, stores the new one in a shared slot and starts SDL
 * input. Typing and deleting change the text only while the status is Visible, and Confirm, Cancel
 * and loss of focus meet in Close. A closed keyboard stays in the slot until the next Open or
 * Reset, so its text and status can still be read.
 */
#include "engine/input/TouchScreenKeyboard.h"

#include <SDL.h>

namespace engine {
namespace {

std::shared_ptr<TouchScreenKeyboard>& LastKeyboard() {
  static std::shared_ptr<TouchScreenKeyboard> last;
  return last;
}

// Text input needs a video subsystem; headless runs have none and must not start one.
void SetPlatformTextInput(bool on) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (on) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

}  // namespace

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(std::string text, int keyboardType,
                                                               bool autocorrection, bool multiline,
                                                               bool secure, bool alert,
                                                               std::string placeholder) {
  // Close the old keyboard before starting input for the new one: Close stops SDL text input, so
  // the reverse order would leave the new keyboard without typing.
  if (auto previous = Visible()) previous->Close(Status::LostFocus);
  Request request{std::move(text), keyboardType, autocorrection, multiline, secure, alert, std::move(placeholder)};
  auto keyboard = std::make_shared<TouchScreenKeyboard>(std::move(request));
  LastKeyboard() = keyboard;
  SetPlatformTextInput(true);
  return keyboard;
}

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Visible() {
  auto& last = LastKeyboard();
  return last && last->active() ? last : nullptr;
}

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Last() { return LastKeyboard(); }

void TouchScreenKeyboard::Reset() {
  if (auto visible = Visible()) visible->Close(Status::LostFocus);
  LastKeyboard().reset();
}

// The text is copied from request_, not from the parameter, which has already been moved from;
// this relies on request_ being declared before text_.
TouchScreenKeyboard::TouchScreenKeyboard(Request request)
    : request_(std::move(request)), text_(request_.text) {}

void TouchScreenKeyboard::SetText(std::string text) { text_ = std::move(text); }

// Passing true does nothing, so a closed keyboard cannot be reopened this way.
void TouchScreenKeyboard::SetActive(bool active) {
  if (!active && this->active()) Close(Status::LostFocus);
}

void TouchScreenKeyboard::Type(const std::string& utf8) {
  if (!active()) return;
  for (char c : utf8) {
    // A single-line keyboard confirms on a line break instead of typing it.
    if ((c == '\n' || c == '\r') && !request_.multiline) {
      // The rest of the string is dropped: typing "ab\ncd" adds "ab" and ends as Done.
      Confirm();
      return;
    }
    text_ += c;
  }
}

void TouchScreenKeyboard::Backspace() {
  if (!active() || text_.empty()) return;
  // Walks back over UTF-8 continuation bytes (10xxxxxx) to the lead byte: for C3 A9, end moves
  // from A9 to C3 and both are erased.
  std::size_t end = text_.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
  text_.erase(end);
}

void TouchScreenKeyboard::Confirm() { Close(Status::Done); }
void TouchScreenKeyboard::Cancel() { Close(Status::Canceled); }
void TouchScreenKeyboard::CloseWithoutReport() { Close(Status::LostFocus); }

void TouchScreenKeyboard::Close(Status status) {
  // The first close wins: Cancel after Confirm leaves Done, and a keyboard closed earlier cannot
  // stop the input of a newer one.
  if (!active()) return;
  status_ = status;
  SetPlatformTextInput(false);
}

}  // namespace engine
