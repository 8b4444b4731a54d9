#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sprite/SlicedSprite.h"
#include "framework/screens/SceneManager.h"
#include "framework/core/SingletonRuntime.h"

namespace engine {
class Engine;
}

// The paged help overlay: a dimmed backdrop, a panel that pops in, one page picture at a time,
// page dots for the play help, closed from the last page, by the back key or by a screen build.
// A caller may ask for a help once only (a flag per type in the preference store) and may pass
// an action that runs exactly once when the overlay has closed.
class Scene_Help : public SingletonRuntime<Scene_Help> {
 public:
  enum class HelpType { ALL = 0, PLAY_DESC = 1, MODE_DESC = 2, SCHOOL_EDIT_MODE = 3, END = 4 };
  struct HelpList {
    std::vector<std::string> tex;  // page picture names, in order
  };

  static constexpr const char* PREF_FIRST_HELP = "PREF_FIRST_HELP";
  static constexpr float OPEN_TIME = 0.5f;
  static constexpr float FADE_ALPHA = 0.5f;
  static const engine::Color kCurrentDotColor;

  static std::string_view HelpTypeName(HelpType type);
  // "PREF_FIRST_HELP" immediately followed by the type's name.
  static std::string FirstHelpKey(HelpType type);
  // Registers the "Scene_Help" template, its pages from assets/help.
  static void RegisterTemplate(engine::Engine& engine);

  void ShowHelp(HelpType _type, std::function<void()> _closeCallBack = {}, bool _firstPlay = false);
  bool IsOpen() const;
  void CloseComplete();
  void CloseHelp();
  void LayerEnd(SceneManager::LayerCloseType _closeType);
  bool IsActive() const;
  void ClickHelp();
  void ClickPageDot(int _no);

  // Template data.
  std::vector<HelpList> helpList;
  engine::Ref<engine::SlicedSprite> backGround;
  engine::Ref<engine::GameObject> dialog;
  engine::Ref<engine::SpriteRenderer> help;
  engine::Ref<engine::SlicedSprite> frame;
  engine::Ref<engine::GameObject> pageDotsObj;
  std::vector<engine::Ref<engine::SpriteRenderer>> pageDotSprite;

  HelpType helpType = HelpType::ALL;
  HelpType nowhelpType = HelpType::ALL;
  int nowPageNo = 0;
  std::function<void()> closeCallBack;
  bool isDialogAnimation = false;

 private:
  SceneManager::LayerClose Handler();
  void OpenLayer();
  // Removes this overlay's own entry from the layer stack, wherever it lies.
  void PopOwnLayer();
  bool SettingHelp(bool _init);
  void ShowDirectPage(int _no);
  void ShowPage();
  void OpenComplete();
  const std::vector<std::string>& Pages() const;
  bool CanTap() const { return IsOpen() && !isDialogAnimation; }
};
