/*
 * Keeps a single debug switch alive across scenes. Awake claims the shared reference or destroys a
 * duplicate's object, and Update makes the debug text follow the flag.
 */
#include "framework/debug/DebugManager.h"

#include "engine/core/Engine.h"

bool DebugManager::IsDebugOn(DEBUG_TYPE _type) { return instance && instance->IsDebug(_type); }

bool DebugManager::IsDebug(DEBUG_TYPE _type) const {
  if (!kToolsBuilt || !DEBUG) return false;
  // MAX asks about the switch as a whole; another value indexes mDebugFlg and counts as off beyond
  // its end.
  if (_type == DEBUG_TYPE::MAX) return true;
  auto index = static_cast<std::size_t>(_type);
  return index < mDebugFlg.size() && mDebugFlg[index];
}

void DebugManager::DebugOff(DEBUG_TYPE) { DEBUG = false; }

void DebugManager::ReverseDebugFlg() { DEBUG = kToolsBuilt && !DEBUG; }

void DebugManager::Awake() {
  if (instance && instance.get() != this) {
    gameObject().engine().Destroy(&gameObject());
    return;
  }
  instance = this;
  if (!kToolsBuilt) DEBUG = false;
  gameObject().engine().DontDestroyOnLoad(&gameObject());
}

void DebugManager::Start() {
  if (!hasDebugText) return;
  mDebugText = gameObject().FindChild("DebugText");
  if (mDebugText) mDebugText->SetActive(true);
}

void DebugManager::Update() {
  if (!kToolsBuilt) DEBUG = false;
  if (mDebugText) mDebugText->SetActive(DEBUG);
}

void DebugManager::OnDestroy() {
  // A duplicate being destroyed must not clear the reference to the surviving switch.
  if (instance.get() == this) instance.Reset();
}
