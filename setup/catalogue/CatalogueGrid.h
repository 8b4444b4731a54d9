#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/input/ScrollManager.h"

// The two-row grid the catalogue screens share: buttons filled column by column from the
// anchor, a filler in the empty bottom cell of an odd count, the highlight frame, and the
// sideways scroll length for three visible columns.
class CatalogueGrid {
 public:
  CatalogueGrid(float horizontalGap, float verticalGap) : horizontalGap_(horizontalGap), verticalGap_(verticalGap) {}

  engine::Vector3 CellOffset(int _index) const;
  // Makes `count` buttons from the template (each placed at its cell, a child of the anchor);
  // `setUp` sets button i up. The filler template fills the odd count's last bottom cell.
  std::vector<engine::GameObject*> Build(engine::GameObject& _anchor, const std::string& _buttonTemplate,
                                         const std::string& _fillerTemplate, int _count,
                                         const std::function<void(int, engine::GameObject&)>& _setUp) const;
  // x of the scroller's end: -gap × max(0, (count + 1) div 2 − 3).
  float EndAnchorX(int _count) const;
  void SetScrollEnd(ScrollManager* _scroll, int _count) const;
  // The frame becomes the button's child at local 0, scale 1, and shows.
  static void PlaceFrame(engine::GameObject* _frame, engine::GameObject* _button);

 private:
  float horizontalGap_;
  float verticalGap_;
};
