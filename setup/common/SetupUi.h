#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/SlicedSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteCollection.h"

#include "framework/widgets/ButtonController.h"
class InputFieldCustom;

// The pieces the setup screens' templates are built from, in the game's flat rounded style:
// paper panels, outlined captions, coloured pressable buttons with their labels.
namespace setup_ui {

// Sorting orders: screens draw below the message dialog and the fades.
inline constexpr int kScreenOrder = 100;
// Depths under the interface camera (at z -100, far plane 1000): the message dialog and the help
// stand at 0; a screen's objects at kScreenDepth, its background behind them, its 3D models in
// front of them (meshes draw first and hide what is behind them, so they stay behind the dialog).
inline constexpr float kScreenDepth = 200.0f;
inline constexpr float kBackgroundDepth = 650.0f;  // relative to the screen
inline constexpr float kModelDepth = -100.0f;      // relative to the screen
// The screen's content root "Root", at the screen depth (the screen manager places the screen
// object itself).
engine::GameObject& ScreenRoot(engine::GameObject& screen);
inline const engine::Color kInk = engine::Color::FromBytes(58, 42, 34);
inline const engine::Color kPaper = engine::Color::FromBytes(255, 248, 232);
inline const engine::Color kDesk = engine::Color::FromBytes(236, 214, 170);
inline const engine::Color kAccent = engine::Color::FromBytes(255, 150, 60);
inline const engine::Color kBlue = engine::Color::FromBytes(70, 150, 230);
inline const engine::Color kGreen = engine::Color::FromBytes(90, 190, 110);
inline const engine::Color kGrey = engine::Color::FromBytes(150, 150, 150);
inline const engine::Color kLockTint{0.96f, 1.0f, 0.34f, 1.0f};

using Art = std::shared_ptr<engine::SpriteCollection>;
// One collection holding every picture a screen shows (the art library draws each name).
Art MakeArt(const std::string& name, std::vector<std::string> pictures);

engine::GameObject* Node(engine::GameObject& parent, const std::string& name, engine::Vector3 at);
engine::RichLabel* Label(engine::GameObject& parent, const std::string& name, const std::string& text, int size,
                         engine::Vector3 at, int order, engine::Color color = kInk);
engine::SlicedSprite* Panel(engine::GameObject& parent, const std::string& name, const Art& art,
                            const std::string& picture, engine::Vector3 at, engine::Vector2 size, int order,
                            engine::Color color = engine::Color::white());
engine::Sprite* Picture(engine::GameObject& parent, const std::string& name, const Art& art,
                        const std::string& picture, engine::Vector3 at, int order, float scale = 1.0f);
// A panel that is pressed as a button; `onClick` runs on a completed press. The label (when
// not empty) is the child "Label".
ButtonController* Button(engine::GameObject& parent, const std::string& name, const Art& art,
                         const std::string& picture, engine::Vector3 at, engine::Vector2 size,
                         const std::string& text, int textSize, int order, std::function<void()> onClick,
                         engine::Color color = engine::Color::white());
// A tap-to-type field: a white box with its label; the field's collider covers the box.
InputFieldCustom* Field(engine::GameObject& parent, const std::string& name, const Art& art, engine::Vector3 at,
                        engine::Vector2 size, int textSize, int order, int characterLimit);

// Catalogue display objects are world sprites (120 texels, 100 to a unit). On a screen each
// stands 300 interface units wide at scale 1, and its sorting order is raised by `base` so it
// shows over the screen's panels.
inline constexpr float kDisplayPixelsPerUnit = 0.4f;
void ShowInInterface(engine::GameObject& root, int base);

}  // namespace setup_ui
