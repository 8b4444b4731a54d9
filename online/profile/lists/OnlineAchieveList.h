#pragma once
#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "online/profile/OnlineUserData.h"

namespace engine {
class GameObject;
class ScrollView;
class TextRenderer;
}  // namespace engine
class OnlineProfile;
class OnlineProfileUser;
class OnlineSetAchieveList;
class Scene_Online;

// The title picker: the title table over six tabs, for word 1 or word 2 of the form. It opens
// on the tab of the current word with that row scrolled into view, marks the tabs holding
// newly opened titles, and on closing forgets the pending "New" marks.
class OnlineAchieveList : public engine::Component {
 public:
  enum class ACHIEVE_TYPE { ACHIEVE1 = 0, ACHIEVE2 = 1 };
  enum class TAG_TYPE { TAG0, TAG1, TAG2, TAG3, TAG4, TAG5 };
  static constexpr int TAG_NUM = 6;
  static constexpr float ROW_SIZE = 95.0f;
  static constexpr float VIEW_HEIGHT = 400.0f;
  static constexpr float SCROLL_TOP = 75.0f;
  static constexpr float TAG_RAISE = 10.0f;

  ACHIEVE_TYPE StateType = ACHIEVE_TYPE::ACHIEVE1;
  TAG_TYPE TagType = TAG_TYPE::TAG0;
  // Scene data: [0] open and chosen, [1] open, [2] locked.
  std::vector<engine::Color> ProfileColor;
  engine::Ref<Scene_Online> sceneOnline;
  engine::Ref<OnlineProfile> onlineProfile;
  engine::Ref<OnlineProfileUser> onlineProfileUser;
  engine::Ref<engine::GameObject> dialog;
  engine::Ref<engine::GameObject> Frame;
  std::array<engine::Ref<OnlineSetAchieveList>, TAG_NUM> achieveList;
  std::array<engine::Ref<engine::ScrollView>, TAG_NUM> scroll;
  // Each tab's scroll area; only the shown tab's is active.
  std::array<engine::Ref<engine::GameObject>, TAG_NUM> tagList;
  std::array<engine::Ref<engine::GameObject>, TAG_NUM> tagObject;
  std::array<engine::Ref<engine::TextRenderer>, TAG_NUM> tagNewList;
  engine::Ref<engine::TextRenderer> titleText;
  std::array<std::string, 2> titleList{"称号を選んでください", "称号を選んでください"};

  // The tab tables, and a tab's rows as the picker offers them (hidden titles left out).
  static std::span<const OnlineUserData::AchiveRow> TagTable(int tag);
  static std::vector<OnlineUserData::AchiveRow> OfferedRows(int tag);
  // The first title-table row with this word, 0 when none has it.
  static int TitleRowOf(std::string_view word);
  // Where the picker opens for a word: the tab, and the content's local y.
  struct Opening {
    int tag = 0;
    float scrollY = 0.0f;
  };
  static Opening OpeningFor(int titleRow);

  void Show(ACHIEVE_TYPE index);
  void ChangeTag(int index);
  void ClickList(int index);
  void Hide();
  void HideInvoke();
  void ShowInvoke();
  // The form's word being chosen.
  int CurrentWord() const;

 private:
  void MarkNewTags();

  bool hiding_ = false;
};
