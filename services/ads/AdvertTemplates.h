#pragma once
#include "engine/core/Engine.h"

class AdManager;
class AppQuitDialog;
class NativeAdManager;

// The advert objects as the scenes hold them: the advert manager with its three native advert
// panels (slot 0 the pre-match loading panel, slots 1 and 2 strips at the top and the bottom)
// and its exit dialog, and the house-advert panel. Every panel starts hidden.
class AdvertTemplates {
 public:
  // Builds the advert manager's object at the top level (the splash holds it; it survives loads).
  static AdManager* CreateAdManager(engine::Engine& engine);
  static void BuildAdManager(engine::GameObject& root);
  static NativeAdManager* BuildLoadingPanel(engine::GameObject& parent);
  static NativeAdManager* BuildStripPanel(engine::GameObject& parent, int slot);
  static NativeAdManager* BuildHousePanel(engine::GameObject& parent);
  static AppQuitDialog* BuildQuitDialog(engine::GameObject& parent);

  AdvertTemplates() = delete;
};
