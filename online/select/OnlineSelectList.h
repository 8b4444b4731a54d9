#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BatListManager;
class SpriteController;
namespace engine {
class GameObject;
}

// One cell of the racket browse layer's list: the racket's model and, when other colours of it
// are owned, a mark.
class OnlineSelectList : public engine::Component {
 public:
  static constexpr float MODEL_SCALE = 0.8f;
  static constexpr float MODEL_Z = -50.0f;

  int index = 0;
  // The cell's current model, owned by the cell.
  engine::Ref<engine::GameObject> selectRacketObj;
  // Set by the layer's builder.
  engine::Ref<BatListManager> racketListManager;
  engine::Ref<SpriteController> colorIcon;

  void SetRacket(int _index);
  void CreateSelectRacket(int _no);
  int GetIndex() const { return index; }

 private:
  void ShowColorMark(int otherColors);
};
