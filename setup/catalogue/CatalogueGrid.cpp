/*
 * Lays out and fills a grid whose index runs down a column before it moves right. Build, the
 * scroll end and the frame all rest on that index: CellOffset turns it into a position, and
 * EndAnchorX counts columns from the same pairing.
 */
#include "setup/catalogue/CatalogueGrid.h"

#include <algorithm>

#include "engine/core/Engine.h"

// The quotient picks the column and the remainder the row: index 5 gives column 2, row 1, so {2 *
// horizontal gap, -vertical gap}.
engine::Vector3 CatalogueGrid::CellOffset(int _index) const {
  return {horizontalGap_ * static_cast<float>(_index / 2), -verticalGap_ * static_cast<float>(_index % 2), 0.0f};
}

std::vector<engine::GameObject*> CatalogueGrid::Build(engine::GameObject& _anchor, const std::string& _buttonTemplate,
                                                      const std::string& _fillerTemplate, int _count,
                                                      const std::function<void(int, engine::GameObject&)>& _setUp) const {
  engine::TemplateRegistry& templates = _anchor.engine().templates();
  std::vector<engine::GameObject*> buttons;
  for (int i = 0; i < _count; ++i) {
    engine::GameObject* button = templates.Instantiate(_buttonTemplate, &_anchor);
    // A failed button leaves its cell empty and makes the returned list shorter, while later
    // buttons keep their own cells.
    if (!button) continue;
    button->SetName(_buttonTemplate + std::to_string(i));
    button->transform().SetLocalPosition(CellOffset(i));
    _setUp(i, *button);
    buttons.push_back(button);
  }
  if (_count % 2 == 1) {
    if (engine::GameObject* filler = templates.Instantiate(_fillerTemplate, &_anchor)) {
      filler->transform().SetLocalPosition(CellOffset(_count));
    }
  }
  return buttons;
}

// Nine entries fill five columns, two more than are visible, so the end is -2 * gap; up to six
// entries give no travel.
float CatalogueGrid::EndAnchorX(int _count) const {
  return -horizontalGap_ * static_cast<float>(std::max(0, (_count + 1) / 2 - 3));
}

void CatalogueGrid::SetScrollEnd(ScrollManager* _scroll, int _count) const {
  if (_scroll) _scroll->SetEndAnchorPos(EndAnchorX(_count), 0, 0);
}

void CatalogueGrid::PlaceFrame(engine::GameObject* _frame, engine::GameObject* _button) {
  if (!_frame || !_button) return;
  _frame->SetParent(_button, false);
  _frame->transform().SetLocalPosition({0, 0, 0});
  _frame->transform().SetLocalScale({1, 1, 1});
  _frame->SetActive(true);
}
