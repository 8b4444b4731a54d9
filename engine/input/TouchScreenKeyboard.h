#pragma once
#include <memory>
#include <string>

namespace engine {

// The on-screen keyboard's stand-in. One keyboard is open at a time; opening another closes the
// previous one with LostFocus. Callers poll text(), active(), done() and wasCanceled() each frame.
// On desktop it runs on SDL text input (Input::HandleEvent routes typing, Backspace, Return =
// done, Escape = cancel); tests drive it with Type, Confirm, Cancel and CloseWithoutReport.
class TouchScreenKeyboard {
 public:
  enum class Status { Visible, Done, Canceled, LostFocus };
  static constexpr int kNumberPad = 4;

  struct Request {
    std::string text;
    int keyboardType = 0;
    bool autocorrection = true;
    bool multiline = false;
    bool secure = false;
    bool alert = false;
    std::string placeholder;
  };

  static std::shared_ptr<TouchScreenKeyboard> Open(std::string text, int keyboardType = 0,
                                                   bool autocorrection = true, bool multiline = false,
                                                   bool secure = false, bool alert = false,
                                                   std::string placeholder = "");
  // The keyboard on screen, or nullptr.
  static std::shared_ptr<TouchScreenKeyboard> Visible();
  // The keyboard most recently opened (also after it closed), or nullptr; for test drivers.
  static std::shared_ptr<TouchScreenKeyboard> Last();
  // Forgets every keyboard (between tests).
  static void Reset();

  explicit TouchScreenKeyboard(Request request);

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  bool active() const { return status_ == Status::Visible; }
  // Closing from the caller's side (active = false): reports neither done nor cancel.
  void SetActive(bool active);
  bool done() const { return status_ == Status::Done; }
  bool wasCanceled() const { return status_ == Status::Canceled; }
  Status status() const { return status_; }
  const Request& request() const { return request_; }

  // Driver side: what a person does on the keyboard. Ignored once it is closed.
  void Type(const std::string& utf8);
  // Removes the last character (a whole UTF-8 sequence).
  void Backspace();
  void Confirm();
  void Cancel();
  // The platform closes it without a report (focus lost).
  void CloseWithoutReport();

 private:
  void Close(Status status);

  Request request_;
  std::string text_;
  Status status_ = Status::Visible;
};

}  // namespace engine
