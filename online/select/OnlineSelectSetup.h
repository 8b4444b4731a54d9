#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/sprite/TextLayout.h"

class Scene_Online;
class TitleWidgets;
namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

// Builds the online screen's racket browse layer: the text, list, preview and button panels,
// the twelve cells, the five rarity marks, the selection marker and the control gauge.
class OnlineSelectSetup {
 public:
  static constexpr float GAUGE_MAX_LENGTH = 200.0f;

  static void BuildLayer(const TitleWidgets& ui, engine::GameObject& screen, Scene_Online& online);
  // Where cell i of a page sits in the list panel: four across, three down.
  static engine::Vector3 CellPosition(int i);
  // A text mesh whose font pixel is one unit, as the layer's and the overlay's texts are.
  static engine::TextMesh* Text(engine::GameObject& parent, const std::string& name, const std::string& text,
                                int size, engine::Vector3 at, int order, engine::Color color,
                                engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter);

  OnlineSelectSetup() = delete;
};
