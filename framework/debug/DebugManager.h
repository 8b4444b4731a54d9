#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The debug switch: one flag that turns on debug-only objects and the debug shortcuts of other
// screens (some of them grant points). It exists only in builds made with the developer tools
// (QUORVEL_DEBUG_TOOLS); elsewhere IsDebug is always false and nothing can turn it on.
// The first switch survives every scene load; a later copy destroys its own object.
class DebugManager : public engine::Component {
 public:
  enum class DEBUG_TYPE { MAX = 0 };
  static constexpr bool kToolsBuilt =
#ifdef QUORVEL_DEBUG_TOOLS
      true;
#else
      false;
#endif

  // The live switch; null before one exists.
  static DebugManager* Instance() { return instance.get(); }
  // False while there is no switch.
  static bool IsDebugOn(DEBUG_TYPE _type = DEBUG_TYPE::MAX);

  bool IsDebug(DEBUG_TYPE _type = DEBUG_TYPE::MAX) const;
  void DebugOff(DEBUG_TYPE _type = DEBUG_TYPE::MAX);
  void ReverseDebugFlg();
  bool IsShowLog() const { return IsDebug() && DEBUG_LOG; }
  const std::vector<bool>& gsDebugFlg() const { return mDebugFlg; }
  void SetDebugFlg(std::vector<bool> flags) { mDebugFlg = std::move(flags); }
  const std::vector<std::string>& gsDebugValue() const { return mDebugValue; }
  void SetDebugValue(std::vector<std::string> values) { mDebugValue = std::move(values); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Scene settings; DEBUG is forced off in builds without the developer tools.
  bool DEBUG = false;
  bool DEBUG_LOG = false;
  bool hasDebugText = false;
  std::vector<std::string> DEBUG_NAME;
  std::vector<bool> mDebugFlg;
  std::vector<std::string> mDebugValue;
  engine::Ref<engine::GameObject> mDebugText;

 private:
  static inline engine::Ref<DebugManager> instance;
};
