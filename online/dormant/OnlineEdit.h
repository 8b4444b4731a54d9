#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "online/select/SelectPanels.h"

class OnlineSelectList;
class Scene_Online;
namespace engine {
class GameObject;
}

// An edit layer of the online screen laid out like the racket browse layer and never finished:
// it opens to nothing, its page buttons only count pages, and its return, select and change
// buttons do nothing at all.
class OnlineEdit : public engine::Component {
 public:
  enum class PLAYER_TYPE { NONE = -1, PLAYER_1 = 0, PLAYER_2 = 1, PLAYER_3 = 2, PLAYER_4 = 3 };
  static constexpr int CELL_NUM = 12;
  static constexpr float SHOW_DELAY = 0.5f;

  // Set by the layer's builder.
  engine::Ref<engine::GameObject> Frame;
  engine::Ref<Scene_Online> sceneOnline;
  std::array<engine::Ref<OnlineSelectList>, CELL_NUM> onlineSelectList;
  engine::Ref<engine::GameObject> selectobj;
  engine::Ref<engine::GameObject> textFrame;
  engine::Ref<engine::GameObject> eraserFrame;
  engine::Ref<engine::GameObject> selectFrame;
  engine::Ref<engine::GameObject> buttonFrame;

  int page = 0;
  // Nothing sets it, so every page button lands on page 0.
  int pageMax = 0;

  // The unfinished operations: no sound, no change.
  void Show() {}
  void ChangePage() {}
  void ClickReturn() {}
  void ClickSelect() {}
  void ClickChange() {}

  void ClickArrowRight();
  void ClickArrowRight2();
  void ClickArrowLeft();
  void ClickArrowLeft2();
  void ShowInit();
  void ShowInvoke();
  void Hide(float time);
  void ClickList(int i);

 private:
  void HideInvoke();
  void TurnPage(int newPage);
  SelectPanels::Panels Panels() const { return {textFrame, eraserFrame, selectFrame, buttonFrame}; }
};
