#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class OnlineAccessDialog;

// The backend's dialogs as the scenes hold them: the access dialog (built once into the
// resident scene) and the templates "OnlineAccessFailedDialog" and "OnlineDebugAccessFailed"
// that the online screen instantiates.
class AccessDialogTemplates {
 public:
  static constexpr const char* kFailedDialogTemplate = "OnlineAccessFailedDialog";
  static constexpr const char* kDebugFailedTemplate = "OnlineDebugAccessFailed";
  // Beneath native advert slot 1's strip, which shows above the general form.
  static constexpr int kAccessOrder = 760;
  static constexpr int kFailedOrder = 900;

  static OnlineAccessDialog* BuildAccessDialog(engine::GameObject& parent);
  static void Register(engine::Engine& engine);

  AccessDialogTemplates() = delete;
};
