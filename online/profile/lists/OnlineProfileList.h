#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
class TextRenderer;
}  // namespace engine
class OnlineProfile;
class OnlineProfileUser;
class OnlineSetProfileList;
class Scene_Online;

// A pick list of the registration form (prefecture, tactics or link word), made from its
// template on a press and destroyed when it has closed. The prefecture list does not open
// while the week's edit lock is closed: the week-end notice opens instead.
class OnlineProfileList : public engine::Component {
 public:
  enum class LIST_TYPE { ADDRESS = 0, TACTICS = 1, ACHIEVELINK = 2 };
  static constexpr float POP_TIME = 0.2f;
  static constexpr float HIDE_DELAY = 0.3f;
  // The window opens to this x scale (its content is laid out for it).
  static constexpr float OPEN_SCALE_X = 0.5f;

  LIST_TYPE StateType = LIST_TYPE::ADDRESS;
  // Scene data: [0] the selected row's frame, [1] the others.
  std::vector<engine::Color> ProfileColor;
  engine::Ref<Scene_Online> sceneOnline;
  engine::Ref<OnlineProfile> onlineProfile;
  engine::Ref<OnlineProfileUser> onlineProfileUser;
  engine::Ref<engine::GameObject> dialog;
  engine::Ref<engine::GameObject> Frame;
  engine::Ref<OnlineSetProfileList> profileList;
  engine::Ref<engine::TextRenderer> titleText;
  std::array<std::string, 3> titleList{"出身地を選んでください", "作戦を選んでください", "助詞を選んでください"};

  void Show(LIST_TYPE index);
  void ClickList(int index);
  void Hide();
  void HideInvoke();
  void ShowInvoke();

 private:
  bool hiding_ = false;
};
