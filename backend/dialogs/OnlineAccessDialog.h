#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RichLabel;
}  // namespace engine
class AccessAnimation;

// The dialog the backend client shows while a request runs: the general form (a frame with
// the waiting animation, the sliding pictures and native advert slot 1) or the opponent-search
// form (a text whose dots count up). It has no buttons, pushes no layer and ignores the back
// key. One lives in the resident scene, so every screen that makes requests shows it.
class OnlineAccessDialog : public engine::Component {
 public:
  static constexpr float TEXT_ANIME_INTERVAL = 0.3f;
  static constexpr int NATIVE_AD_NO = 1;
  static constexpr const char* SEARCH_TEXT = "対戦相手を探しています";

  // The general form for `find` false, the search form for true; restarts the display time.
  void Show(bool find = false);
  void Hide();
  // Only the general form counts as shown.
  bool IsShow() const;
  float GetShowTime() const { return showTime; }

  engine::Ref<engine::GameObject> dialog;
  // Optional: without it the search form is simply not shown.
  engine::Ref<engine::GameObject> findDialog;
  std::array<engine::Ref<engine::GameObject>, 3> loadingDot;
  engine::Ref<engine::RichLabel> text2;
  engine::Ref<AccessAnimation> accessAnimation;
  int textAnimeNum = 0;
  float textAnimeInterval = 0.0f;
  float showTime = 0.0f;

 protected:
  void Update() override;

 private:
  void ShowSearchText();
};
