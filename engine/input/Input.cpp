/*
 * Gathers key, mouse and finger events as they arrive and turns them into one steady picture per
 * frame. HandleEvent translates SDL events into entries on pending lists; SampleInput applies
 * those lists and rebuilds the key marks and the touch list, which the static getters read from
 * the current engine's Input. The left mouse button acts as finger 0. Positions count from the
 * bottom left of the screen.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/TouchScreenKeyboard.h"

namespace engine {
namespace {

// Gives touches() something to refer to when there is no engine or no Input system.
const std::vector<Touch>& NoTouches() {
  static const std::vector<Touch> none;
  return none;
}

int Index(KeyCode key) { return static_cast<int>(key); }

KeyCode FromSdlKey(int key) {
  // Relies on the letters, and likewise the digits, being consecutive in KeyCode as they are in
  // SDL: SDLK_c is two past SDLK_a and so gives A + 2.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(Index(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(Index(KeyCode::Alpha0) + (key - SDLK_0));
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    default: return KeyCode::None;
  }
}

}  // namespace

Input* Input::Current() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->GetSystem<Input>() : nullptr;
}

int Input::touchCount() { return static_cast<int>(touches().size()); }

Touch Input::GetTouch(int index) {
  const auto& list = touches();
  // An index outside the list gives a default touch, so a caller holding an old count does not
  // read past the end.
  if (index < 0 || index >= static_cast<int>(list.size())) return Touch{};
  return list[index];
}

const std::vector<Touch>& Input::touches() {
  Input* input = Current();
  return input ? input->touches_ : NoTouches();
}

bool Input::GetKey(KeyCode key) {
  Input* input = Current();
  // None and Count are markers that ApplyKeyEvents never stores, so they are answered with false
  // before the table is indexed.
  return input && key != KeyCode::None && key != KeyCode::Count && input->held_[Index(key)];
}

bool Input::GetKeyDown(KeyCode key) {
  Input* input = Current();
  return input && key != KeyCode::None && key != KeyCode::Count && input->down_[Index(key)];
}

bool Input::GetKeyUp(KeyCode key) {
  Input* input = Current();
  return input && key != KeyCode::None && key != KeyCode::Count && input->up_[Index(key)];
}

Vector2 Input::mousePosition() {
  Input* input = Current();
  return input ? input->mouse_ : Vector2{};
}

void Input::FingerDown(int fingerId, Vector2 position) {
  pendingFingers_.push_back({EventKind::Down, fingerId, position});
}
void Input::FingerMove(int fingerId, Vector2 position) {
  pendingFingers_.push_back({EventKind::Move, fingerId, position});
}
void Input::FingerUp(int fingerId, Vector2 position) {
  pendingFingers_.push_back({EventKind::Up, fingerId, position});
}
void Input::FingerCancel(int fingerId) { pendingFingers_.push_back({EventKind::Cancel, fingerId, {}}); }

void Input::QueueTouches(std::vector<Touch> frame) {
  if (frame.size() > kMaxTouches) frame.resize(kMaxTouches);
  queuedFrames_.push_back(std::move(frame));
}

void Input::PressKey(KeyCode key) { pendingKeys_.emplace_back(key, true); }
void Input::ReleaseKey(KeyCode key) { pendingKeys_.emplace_back(key, false); }

void Input::SetScreenSize(int width, int height) {
  // Raised to at least 1, since a size of 0 would put every finger position at the same
  // coordinate.
  screenWidth_ = std::max(1, width);
  screenHeight_ = std::max(1, height);
}

void Input::SampleInput() {
  ApplyKeyEvents();
  // Queued frames come first, one per call. Live finger events stay pending meanwhile and are
  // applied once the queue has run out; keys are applied either way.
  if (!queuedFrames_.empty()) {
    touches_ = std::move(queuedFrames_.front());
    queuedFrames_.pop_front();
    if (!touches_.empty()) mouse_ = touches_.front().position;
    DropTakenFingers();
    return;
  }
  ApplyFingerEvents();
  BuildTouchList();
  DropTakenFingers();
}

// Withdraws a finger from the game: its touch leaves the current list now, and the remembered id
// lets DropTakenFingers keep it out of later frames until it lifts. Its contact is still tracked,
// so the lift is noticed.
void Input::TakeFinger(int fingerId) {
  if (std::find(takenFingers_.begin(), takenFingers_.end(), fingerId) == takenFingers_.end()) {
    takenFingers_.push_back(fingerId);
  }
  std::erase_if(touches_, [fingerId](const Touch& t) { return t.fingerId == fingerId; });
}

void Input::DropTakenFingers() {
  if (takenFingers_.empty()) return;
  // Ids to forget are collected first and removed after the sweep, because the sweep itself
  // searches takenFingers_. The touch that reports the lift is still dropped, so the game does not
  // see the end of a touch it lost.
  std::vector<int> released;
  std::erase_if(touches_, [&](const Touch& t) {
    if (std::find(takenFingers_.begin(), takenFingers_.end(), t.fingerId) == takenFingers_.end()) return false;
    // A new touch of a finger whose lift never came (queued frames) is the game's again.
    if (t.phase == TouchPhase::Began) {
      released.push_back(t.fingerId);
      return false;
    }
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) released.push_back(t.fingerId);
    return true;
  });
  for (int id : released) std::erase(takenFingers_, id);
}

// Applies pending events in arrival order but defers those that would hide a phase. When a Down
// and an Up arrive together, the Down adds a contact and the Up waits, so this frame reports Began
// and the next Ended. Once one event of a finger waits, its later ones wait too, which keeps their
// order; other fingers carry on.
void Input::ApplyFingerEvents() {
  // Contacts that ended last frame leave the list now.
  std::erase_if(contacts_, [](const Contact& c) { return c.ended || c.canceled; });
  // Has to come before the loop: clearing the flag is what lets a lift deferred in the last frame
  // go through now.
  for (auto& c : contacts_) c.began = false;
  std::vector<FingerEvent> deferred;
  std::vector<int> blocked;
  for (const auto& e : pendingFingers_) {
    bool isBlocked = std::find(blocked.begin(), blocked.end(), e.fingerId) != blocked.end();
    if (isBlocked || !ApplyFingerEvent(e)) {
      // One phase change per finger and frame: the rest of its events wait for the next frame.
      if (!isBlocked) blocked.push_back(e.fingerId);
      deferred.push_back(e);
    }
  }
  pendingFingers_ = std::move(deferred);
}

// False when the event must wait for the next frame.
bool Input::ApplyFingerEvent(const FingerEvent& e) {
  Contact* c = FindContact(e.fingerId);
  switch (e.kind) {
    case EventKind::Down:
      // A Down for a finger that ended in this frame waits until the old contact has been reported
      // and removed; a repeated Down on a live contact is dropped.
      if (c) return c->ended || c->canceled ? false : true;
      // True drops the event instead of deferring it; later moves and the lift then find no
      // contact and are dropped as well. Contacts that ended in this frame still count towards the
      // limit.
      if (static_cast<int>(contacts_.size()) >= kMaxTouches) return true;  // a fifth finger is ignored
      contacts_.push_back({e.fingerId, e.position, e.position, true, false, false});
      mouse_ = e.position;
      return true;
    case EventKind::Move:
      if (c && !c->ended && !c->canceled) {
        c->position = e.position;
        mouse_ = e.position;
      }
      return true;
    case EventKind::Up:
    case EventKind::Cancel:
      if (!c || c->ended || c->canceled) return true;
      if (c->began) return false;
      if (e.kind == EventKind::Up) {
        c->position = e.position;
        c->ended = true;
        mouse_ = e.position;
      } else {
        // A cancel brings no position, so the contact keeps its last one and the mouse position
        // stays.
        c->canceled = true;
      }
      return true;
  }
  return true;
}

Input::Contact* Input::FindContact(int fingerId) {
  for (auto& c : contacts_) {
    if (c.fingerId == fingerId) return &c;
  }
  return nullptr;
}

void Input::BuildTouchList() {
  touches_.clear();
  for (auto& c : contacts_) {
    Touch t;
    t.fingerId = c.fingerId;
    t.position = c.position;
    // Measured from the position last reported, not from the last event, so moves within a frame
    // add up: reported at x 10, then moved to 14 and 20, gives 10. A touch that has just begun has
    // no delta, even if it moved in the same frame.
    t.deltaPosition = c.began ? Vector2{} : c.position - c.reported;
    if (c.began) {
      t.phase = TouchPhase::Began;
    } else if (c.canceled) {
      t.phase = TouchPhase::Canceled;
    } else if (c.ended) {
      t.phase = TouchPhase::Ended;
    } else {
      t.phase = t.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    c.reported = c.position;
    touches_.push_back(t);
  }
}

void Input::ApplyKeyEvents() {
  // Down and up marks last for one sample, while held_ carries over.
  down_.fill(false);
  up_.fill(false);
  for (auto [key, pressed] : pendingKeys_) {
    if (key == KeyCode::None || key == KeyCode::Count) continue;
    int i = Index(key);
    // Compared with held_ before it is updated, so a second press without a release sets no new
    // mark. A press and release in one frame set both marks and leave the key not held; unlike
    // finger events, nothing is deferred.
    if (pressed && !held_[i]) down_[i] = true;
    if (!pressed && held_[i]) up_[i] = true;
    held_[i] = pressed;
  }
  pendingKeys_.clear();
}

// Maps SDL's finger ids, which can be any number, to the slots 0 to kMaxTouches - 1 that serve as
// finger ids here. Known ids are searched first, so a finger never holds two slots. The result is
// -1 when no slot is free or, without `allocate`, when the id is unknown.
int Input::FingerSlot(long long sdlFingerId, bool allocate) {
  for (int i = 0; i < kMaxTouches; ++i) {
    if (sdlFingerUsed_[i] && sdlFingers_[i] == sdlFingerId) return i;
  }
  if (!allocate) return -1;
  for (int i = 0; i < kMaxTouches; ++i) {
    if (!sdlFingerUsed_[i]) {
      sdlFingerUsed_[i] = true;
      sdlFingers_[i] = sdlFingerId;
      return i;
    }
  }
  return -1;
}

void Input::HandleKeyEvent(int sdlKey, bool down, bool repeat) {
  if (auto keyboard = TouchScreenKeyboard::Visible()) {
    // While the on-screen keyboard is up, its keys belong to it and never reach the game.
    if (!down) return;
    if (sdlKey == SDLK_RETURN || sdlKey == SDLK_KP_ENTER) keyboard->Confirm();
    if (sdlKey == SDLK_ESCAPE || sdlKey == SDLK_AC_BACK) keyboard->Cancel();
    if (sdlKey == SDLK_BACKSPACE) keyboard->Backspace();
    return;
  }
  // Checked after the on-screen keyboard's part, so holding Backspace keeps deleting text there
  // while the game gets one press.
  if (repeat) return;
  KeyCode key = FromSdlKey(sdlKey);
  if (key == KeyCode::None) return;
  if (down) {
    PressKey(key);
  } else {
    ReleaseKey(key);
  }
}

void Input::HandleEvent(const SDL_Event& event) {
  // SDL's window y grows downwards and is flipped here: at a height of 600, y 100 becomes 500.
  auto fromWindow = [this](int x, int y) {
    return Vector2{static_cast<float>(x), static_cast<float>(screenHeight_ - y)};
  };
  // SDL gives finger positions as fractions of the window: (0.25, 0.25) at 800 by 600 becomes
  // (200, 450).
  auto fromFinger = [this](float x, float y) {
    return Vector2{x * screenWidth_, (1.0f - y) * screenHeight_};
  };
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKeyEvent(event.key.keysym.sym, event.type == SDL_KEYDOWN, event.key.repeat != 0);
      break;
    case SDL_TEXTINPUT:
      if (auto keyboard = TouchScreenKeyboard::Visible()) keyboard->Type(event.text.text);
      break;
    case SDL_MOUSEBUTTONDOWN:
      // SDL can also report touches as mouse events, marked SDL_TOUCH_MOUSEID. They are skipped
      // here because the finger events below already cover them.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      mouseHeld_ = true;
      FingerDown(0, fromWindow(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      if (mouseHeld_) {
        FingerMove(0, fromWindow(event.motion.x, event.motion.y));
      } else {
        // With no button held there is no touch to update, so the pointer moves at once instead of
        // waiting for the next sample.
        mouse_ = fromWindow(event.motion.x, event.motion.y);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      if (!mouseHeld_) break;
      mouseHeld_ = false;
      FingerUp(0, fromWindow(event.button.x, event.button.y));
      break;
    case SDL_FINGERDOWN:
      if (int slot = FingerSlot(event.tfinger.fingerId, true); slot >= 0) {
        FingerDown(slot, fromFinger(event.tfinger.x, event.tfinger.y));
      }
      break;
    case SDL_FINGERMOTION:
      if (int slot = FingerSlot(event.tfinger.fingerId, false); slot >= 0) {
        FingerMove(slot, fromFinger(event.tfinger.x, event.tfinger.y));
      }
      break;
    case SDL_FINGERUP:
      if (int slot = FingerSlot(event.tfinger.fingerId, false); slot >= 0) {
        // Freed before the lift is applied, so a new finger may get the same slot within the
        // frame; ApplyFingerEvents then holds its Down back until the old contact has gone.
        sdlFingerUsed_[slot] = false;
        FingerUp(slot, fromFinger(event.tfinger.x, event.tfinger.y));
      }
      break;
    default:
      break;
  }
}

}  // namespace engine
