#pragma once
#include <array>
#include <deque>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

union SDL_Event;

namespace engine {

// Touches and keys, sampled once a frame at the start of the frame.
// Queries are static and read the current engine's input system (nothing when it has none).
// Everything fed in (SDL events, test injections) takes effect at the next sample, so a whole
// frame sees one consistent state. The mouse acts as finger 0.
class Input : public EngineSystem {
 public:
  static constexpr int kMaxTouches = 4;

  static Input* Current();

  static int touchCount();
  // The touch at `index` of this frame's list; a default touch when out of range.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // The device back key: Escape going down (Android's back button arrives as Escape too).
  static bool BackKeyDown() { return GetKeyDown(KeyCode::Escape); }
  // Last known pointer position in screen pixels, origin bottom-left.
  static Vector2 mousePosition();

  // Finger feed: a finger that goes down and up before a sample still reports Began, then
  // Ended at the following sample.
  void FingerDown(int fingerId, Vector2 position);
  void FingerMove(int fingerId, Vector2 position);
  void FingerUp(int fingerId, Vector2 position);
  void FingerCancel(int fingerId);
  // The exact touch list of one coming frame (frames queue in order); finger events wait.
  void QueueTouches(std::vector<Touch> frame);
  // Takes a finger from the game (an overlay above it took the tap): its touch leaves this
  // frame's list and every later one until the finger lifts.
  void TakeFinger(int fingerId);
  void PressKey(KeyCode key);
  void ReleaseKey(KeyCode key);

  // Window size in pixels, used to flip SDL's top-left coordinates and scale finger events.
  void SetScreenSize(int width, int height);
  // The window backend's event pump hands every SDL event here.
  void HandleEvent(const SDL_Event& event);

  void SampleInput() override;

 private:
  enum class EventKind { Down, Move, Up, Cancel };
  struct FingerEvent {
    EventKind kind;
    int fingerId;
    Vector2 position;
  };
  struct Contact {
    int fingerId = 0;
    Vector2 position;
    Vector2 reported;
    bool began = false;
    bool ended = false;
    bool canceled = false;
  };

  void ApplyFingerEvents();
  bool ApplyFingerEvent(const FingerEvent& e);
  Contact* FindContact(int fingerId);
  void BuildTouchList();
  void DropTakenFingers();
  void ApplyKeyEvents();
  void HandleKeyEvent(int sdlKey, bool down, bool repeat);
  int FingerSlot(long long sdlFingerId, bool allocate);

  std::vector<Contact> contacts_;
  std::vector<FingerEvent> pendingFingers_;
  std::deque<std::vector<Touch>> queuedFrames_;
  std::vector<Touch> touches_;
  std::vector<int> takenFingers_;
  std::vector<std::pair<KeyCode, bool>> pendingKeys_;
  std::array<bool, static_cast<int>(KeyCode::Count)> held_{};
  std::array<bool, static_cast<int>(KeyCode::Count)> down_{};
  std::array<bool, static_cast<int>(KeyCode::Count)> up_{};
  std::array<long long, kMaxTouches> sdlFingers_{};
  std::array<bool, kMaxTouches> sdlFingerUsed_{};
  Vector2 mouse_;
  bool mouseHeld_ = false;
  int screenWidth_ = 750;
  int screenHeight_ = 1334;
};

}  // namespace engine
