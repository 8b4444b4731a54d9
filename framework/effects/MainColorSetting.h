#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

// Gives one display component of its object the application's cream main colour on creation;
// `objType` says which kind receives it.
class MainColorSetting : public engine::Component {
 public:
  enum class ObjectType {
    NONE = 0,
    CAMERA = 1,
    TOOLKIT_SPRITE = 2,
    TEXT_LABEL = 3,
    SPRITE_RENDERER = 4,
    UI_IMAGE = 5,
    RENDERER = 6,
    // The legacy screen texture and screen text have no counterpart in our engine: nothing
    // receives the colour for these two.
    GUI_TEXTURE = 7,
    GUI_TEXT = 8,
    TEXT_MESH = 9,
    LIGH = 10,
  };
  static constexpr int kObjectTypeCount = 11;

  MainColorSetting() = default;
  // For objects built in code, where the kind must be known before creation runs.
  explicit MainColorSetting(ObjectType type) : objType(type) {}

  void Awake() override;

  const std::array<std::string, kObjectTypeCount>& ObjTypeName() const { return objTypeName; }
  engine::Color MainColor() const { return mainColor; }

  ObjectType objType = ObjectType::NONE;

 private:
  // Labels for an editing tool, one per kind.
  std::array<std::string, kObjectTypeCount> objTypeName{"なし",        "CAMERA",   "TOOLKIT_SPRITE", "TEXT_LABEL",
                                                        "SPRITE_RENDERER", "UI_IMAGE", "RENDERER",       "GUI_TEXTURE",
                                                        "GUI_TEXT",    "TEXT_MESH", "LIGH"};
  engine::Color mainColor = engine::Color::FromBytes(255, 252, 236, 255);
};
