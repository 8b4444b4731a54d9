/*
 * Builds interface objects in code, in layers: Node makes a placed object, Picture, Panel and
 * Label each add one component to such an object, and Button adds a hit area and click handling to
 * a Panel. Pictures and panels draw on one shared collection, which is made on the first request
 * and then kept for the rest of the program. Positions are relative to the parent, and the caller
 * chooses the draw order.
 */
#include "match_presentation/PresentationArt.h"

#include <string>
#include <vector>

#include "engine/sprite/Button.h"
#include "framework/widgets/ButtonController.h"
#include "match_presentation/banners/BannerTemplates.h"

const engine::Color PresentationArt::kInk = engine::Color::FromBytes(58, 42, 34);

// The static is initialised by the first call only, so that caller pays for making all the
// pictures and later calls just copy the shared pointer.
std::shared_ptr<engine::SpriteCollection> PresentationArt::Collection() {
  // What the match first shows once under way (banners, the point digits, the pass countdown,
  // the result panel) is made with the collection, when the match screen is built, so that no
  // match step paints (or reads) a picture.
  static std::shared_ptr<engine::SpriteCollection> collection = [] {
    std::vector<std::string> names = BannerTemplates::Letterings();
    for (int digit = 0; digit <= 9; ++digit) {
      // Each digit has a plain and a gold form, from "point_0" and "point_0_gold" up to
      // "point_9_gold", twenty names in all.
      names.push_back("point_" + std::to_string(digit));
      names.push_back("point_" + std::to_string(digit) + "_gold");
    }
    for (int count = 0; count <= 3; ++count) names.push_back("text_five_pass_" + std::to_string(count));
    // The pause's stick switch shows either picture, swapped when it is pressed.
    for (const char* name : {"result_dim_fade", "result_panel", "score_table_panel", "score_slash", "set_shade",
                             "result_button_base", "pad_on", "pad_off"}) {
      names.push_back(name);
    }
    return engine::SpriteCollection::FromArt("match_ui", names);
  }();
  return collection;
}

engine::GameObject* PresentationArt::Node(const std::string& name, engine::GameObject* parent, engine::Vector3 at) {
  auto* object = engine::GameObject::Create(name, parent);
  // Every object made by the other builders passes through here, so this one line keeps them all
  // on the same layer.
  object->SetLayer(0);
  object->transform().SetLocalPosition(at);
  return object;
}

engine::Sprite* PresentationArt::Picture(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                                         engine::Vector3 at, int order) {
  auto collection = Collection();
  auto* object = Node(name, &parent, at);
  // The sprite is resolved in the same collection that the component receives; the two must belong
  // together.
  auto* picture = object->AddComponent<engine::Sprite>(collection, collection->Resolve(sprite));
  picture->SetSortingOrder(order);
  return picture;
}

engine::SlicedSprite* PresentationArt::Panel(engine::GameObject& parent, const std::string& name,
                                             const std::string& sprite, engine::Vector3 at, engine::Vector2 size,
                                             int order) {
  auto collection = Collection();
  auto* object = Node(name, &parent, at);
  auto* panel = object->AddComponent<engine::SlicedSprite>(collection, collection->Resolve(sprite));
  panel->SetDimensions(size);
  panel->SetSortingOrder(order);
  return panel;
}

engine::RichLabel* PresentationArt::Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                                          int fontSize, engine::Vector3 at, int order, engine::Color color) {
  auto* object = Node(name, &parent, at);
  auto* label = object->AddComponent<engine::RichLabel>();
  // Rich text is switched off before the text is set, so markup characters in it are meant to show
  // as they are.
  label->SetRichText(false);
  label->SetFontSize(fontSize);
  label->SetColor(color);
  label->SetText(text);
  label->SetSortingOrder(order);
  return label;
}

engine::GameObject* PresentationArt::Button(engine::GameObject& parent, const std::string& name,
                                            const std::string& sprite, const std::string& caption, engine::Vector3 at,
                                            engine::Vector2 size, int order, std::function<void()> onClick) {
  engine::GameObject& object = Panel(parent, name, sprite, at, size, order)->gameObject();
  // The hit area is centred on the object and matches the panel: a size of 200 by 80 gives a
  // corner at -100, -40 and the full 200 by 80 from there.
  object.AddComponent<engine::Button>()->SetHitRect({-size.x / 2, -size.y / 2, size.x, size.y});
  object.AddComponent<ButtonController>()->BindSceneClickEvent(std::move(onClick));
  // The caption is a child at the panel's centre, one step higher in draw order so that its own
  // panel does not cover it. It is white, not the default ink colour.
  if (!caption.empty()) Label(object, "Label", caption, 34, {}, order + 1, engine::Color::white());
  return &object;
}
