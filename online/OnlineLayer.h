#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "online/Scene_Online.h"

// What the online screen's four layers share. `Show` switches the layer's frame on, brings its
// panels home and makes it the screen's current layer; `Hide(time)` slides the panels off in
// 0.4 s and switches the frame off `time` seconds later; the layer is active while its frame is.
class OnlineLayer : public engine::Component {
 public:
  static constexpr float SLIDE_TIME = 0.4f;
  // Panels leave sideways by one screen width.
  static constexpr float SLIDE_DISTANCE = 750.0f;

  explicit OnlineLayer(Scene_Online::STATE_TYPE layerType) : layerType_(layerType) {}

  // Set by the screen's builder.
  engine::Ref<Scene_Online> sceneOnline;
  engine::Ref<engine::GameObject> Frame;
  // The panels that slide out on hiding, with their home positions.
  void AddSlidePanel(engine::GameObject& panel);

  virtual void Show();
  virtual void Hide(float time);
  bool IsActive() const;

 protected:
  virtual void HideInvoke();

 private:
  struct SlidePanel {
    engine::Ref<engine::GameObject> panel;
    engine::Vector3 home;
  };

  Scene_Online::STATE_TYPE layerType_;
  std::vector<SlidePanel> slidePanels_;
};
