/*
 * Builds the object trees of the four tournament productions in code and fills the scene fields
 * their routines work on. Each Build function adds the production component to the given root,
 * then makes its pieces through the local helpers, which fix the picture, place and drawing order.
 * Starting states set here, such as hidden plates, clear covers and particle start delays, are
 * part of what the routines expect, so change both sides together.
 */
#include "tournament/productions/ProductionTemplates.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/Sprite.h"
#include "framework/effects/ParticleController.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "framework/widgets/SpriteController.h"
#include "framework/widgets/TitleWidgets.h"
#include "tournament/TemplateParts.h"
#include "tournament/fireworks/FireWorksTemplate.h"
#include "tournament/productions/BattleStartProduction.h"
#include "tournament/productions/LoseProduction.h"
#include "tournament/productions/OpenProduction.h"
#include "tournament/productions/VictoryProduction.h"

namespace {

// Above the bracket, below the guide character (150) and the pop-ups.
constexpr int kDimOrder = 100;
// Layers use a few orders above their base: the lose scene's beams and ball take 102 and 103,
// plate texts 111, letter sparkles 112 and letter pictures 113. Leave those gaps when moving a
// layer.
constexpr int kEffectOrder = 105;
constexpr int kPlateOrder = 110;
constexpr int kNavigatorBackOrder = 120;
// Above plates and bands, so the cover can hide them, yet below the guide character.
constexpr int kCoverOrder = 140;
const engine::Color kInk = engine::Color::FromBytes(58, 42, 34);
const engine::Color kGold = engine::Color::FromBytes(255, 214, 80);
constexpr engine::Vector3 kNavigatorAt{190, -430, 0};

SpriteController* Dimmer(const TitleWidgets& ui, engine::GameObject& root, const std::string& name) {
  return tournament_parts::Dimmer(ui, root, name, kDimOrder)->GetComponent<SpriteController>();
}

// A plate with its text centred on it.
SlicedSpriteController* Plate(const TitleWidgets& ui, engine::GameObject& root, const std::string& name,
                              const std::string& picture, engine::Vector3 at, engine::Vector2 size,
                              engine::RichLabel** text, int fontSize) {
  // The text is a child of the plate, so it moves, scales and hides with it, but its alpha has to
  // be faded on its own. It starts empty and is returned through the out parameter.
  auto* plate = ui.Panel(root, name, picture, at, size, kPlateOrder);
  *text = TitleWidgets::Label(*plate, "Text", "", fontSize, {0, 0, 0}, kPlateOrder + 1, kInk);
  return plate->GetComponent<SlicedSpriteController>();
}

// The band behind the guide girl at the bottom of the screen.
SpriteController* NavigatorBack(const TitleWidgets& ui, engine::GameObject& root) {
  auto* band = ui.Picture(root, "NavigatorBack", "white", {0, -470, 0}, kNavigatorBackOrder);
  // Dividing by 16 turns a wanted size into a scale for a picture 16 units wide: 750 / 16 =
  // 46.875. The band is 400 high around y -470, so it runs from -670 to -270 and lies behind the
  // guide's anchor at -430.
  band->transform().SetLocalScale({750.0f / 16.0f, 400.0f / 16.0f, 1});
  auto* sprite = band->GetComponent<SpriteController>();
  // Black at alpha 0 and switched off: a later fade changes just the alpha, so the black set here
  // is the colour that shows, and the production must also activate the object.
  sprite->SetColor({0, 0, 0, 0});
  band->SetActive(false);
  return sprite;
}

// An empty node that marks a place or carries children, so a parent can be moved or scaled apart
// from the picture under it. The position is relative to the given root.
engine::GameObject* Anchor(engine::GameObject& root, const std::string& name, engine::Vector3 at) {
  auto* anchor = engine::GameObject::Create(name, &root);
  anchor->transform().SetLocalPosition(at);
  return anchor;
}

// A particle effect played through a controller whose timed actions stay off.
ParticleController* Effect(engine::GameObject& root, const std::string& name, engine::Vector3 at, int count,
                           float speed, float lifetime, engine::Color color) {
  auto* system = tournament_parts::Burst(root, name, at, kEffectOrder, count, speed, lifetime, color);
  // Set just for effects made by this helper; letter sparkles and bursts made directly keep the
  // value Burst gave them.
  system->gravityModifier = 20.0f;
  auto* controller = system->gameObject().AddComponent<ParticleController>();
  controller->particle = system;
  return controller;
}

// A caption picture that spins in, with a little particle system of its own whose start delay
// paces the spin.
ParticleController* Letter(const TitleWidgets& ui, engine::GameObject& parent, const std::string& name,
                           const std::string& picture, engine::Vector3 at, float startDelay) {
  // The controller sits on the picture, not on the particle object as in Effect, so a tween on the
  // controller's object turns the letter, and the sparkle turns with it as its child.
  auto* letter = ui.Picture(parent, name, picture, at, kPlateOrder + 3);
  auto* system = tournament_parts::Burst(*letter, "Sparkle", {0, 0, 0}, kPlateOrder + 2, 16, 160.0f, 0.6f, kGold);
  // LoseProduction::DropLetters reads this delay back for its tweens, so it times the letter's
  // movement as well as the sparkle.
  system->startDelay = startDelay;
  auto* controller = letter->AddComponent<ParticleController>();
  controller->particle = system;
  return controller;
}

}  // namespace

void BuildOpenProduction(engine::GameObject& root) {
  TitleWidgets ui("tournament_open");
  auto* production = root.AddComponent<OpenProduction>();
  production->fade = Dimmer(ui, root, "Fade");
  engine::RichLabel* name = nullptr;
  production->tournamentNameBack =
      Plate(ui, root, "HeadLine", OpenProduction::PlateName(0), {0, 150, 0}, {460, 120}, &name, 56);
  // Moved right to leave room for the ball at the plate's left end: the plate is 460 wide, so its
  // edge is at -230 and the ball's centre 50 inside it.
  name->transform().SetLocalPosition({30, 0, 0});
  production->tournamentNameText = name;
  auto* ball = ui.Picture(production->tournamentNameBack->gameObject(), "Ball", "tournament_ball", {-180, 0, 0},
                          kPlateOrder + 2);
  ball->transform().SetLocalScale({0.6f, 0.6f, 1});
  production->ballSprite = ball->GetComponent<SpriteController>();
  // Hides the text and ball too, as both are children of the plate; the routine shows the plate
  // when the announcement begins.
  production->tournamentNameBack->gameObject().SetActive(false);
  production->openEffect = Effect(root, "OpenEffect", {0, 150, 0}, 90, 420.0f, 1.8f, kGold);
}

void BuildBattleStartProduction(engine::GameObject& root) {
  TitleWidgets ui("tournament_battle_start");
  auto* production = root.AddComponent<BattleStartProduction>();
  production->back = Dimmer(ui, root, "Back");
  engine::RichLabel* caption = nullptr;
  production->battleDataTextBack =
      Plate(ui, root, "BattleData", "caption_plate", {0, 330, 0}, {440, 90}, &caption, 44);
  production->battleDataText = caption;
  for (int i = 0; i < 2; ++i) {
    engine::RichLabel* text = nullptr;
    // Plate 0 goes to the upper left and plate 1 to the lower right, at (-120, 140) and (120,
    // -140), which keeps the centre free for the "VS".
    const engine::Vector3 at{i == 0 ? -120.0f : 120.0f, i == 0 ? 140.0f : -140.0f, 0};
    production->schoolNameBack[static_cast<std::size_t>(i)] = Plate(
        ui, root, "SchoolName" + std::to_string(i), BattleStartProduction::PLATE_OTHER, at, {440, 100}, &text, 38);
    production->schoolNameText[static_cast<std::size_t>(i)] = text;
  }
  production->vsProduction = tournament_parts::Burst(root, "VsProduction", {0, 0, 0}, kEffectOrder, 70, 380.0f, 1.0f, kGold);
  auto* vs = Anchor(root, "Vs", {0, 0, 0});
  // V starts at 0.15 and S at 0.3, so the second letter follows the first by 0.15 s.
  production->vsEffect.emplace_back(*Letter(ui, *vs, "V", "text_tournament_vs_v", {-45, 0, 0}, 0.15f));
  production->vsEffect.emplace_back(*Letter(ui, *vs, "S", "text_tournament_vs_s", {45, 0, 0}, 0.3f));
  production->navigatorAnchor = Anchor(root, "NavigatorAnchor", kNavigatorAt);
  // Starts fully transparent, so it covers nothing until its alpha is raised.
  production->fade = ui.Cover(root, "Cover", {0, 0, 0, 0}, kCoverOrder)->GetComponent<SpriteController>();
}

void BuildLoseProduction(engine::GameObject& root) {
  TitleWidgets ui("tournament_lose");
  auto* production = root.AddComponent<LoseProduction>();
  production->back = Dimmer(ui, root, "Back");
  for (int i = 0; i < 2; ++i) {
    // The node is the beam's upper end: the beam is 760 long and centred 380 below it. Tilting the
    // node therefore swings the beam from its top, and scaling the node's x to 0 shuts it. The
    // tilts of 18 and -18 degrees lean both beams inward, towards the ball.
    auto* light = Anchor(root, "SpotLight" + std::to_string(i), {i == 0 ? -130.0f : 130.0f, 560, 0});
    light->transform().SetLocalEulerAngles({0, 0, i == 0 ? 18.0f : -18.0f});
    auto* beam = ui.Picture(*light, "Beam", "white", {0, -380, 0}, kDimOrder + 2);
    beam->transform().SetLocalScale({150.0f / 16.0f, 760.0f / 16.0f, 1});
    beam->GetComponent<SpriteController>()->SetColor({1.0f, 0.97f, 0.8f, 0.22f});
    production->spotLight.emplace_back(*light);
  }
  production->ball = ui.Picture(root, "Ball", "tournament_ball", {0, 60, 0}, kDimOrder + 3)->GetComponent<SpriteController>();
  engine::RichLabel* text = nullptr;
  production->battleDataTextBack = Plate(ui, root, "BattleData", "caption_plate", {0, 420, 0}, {440, 84}, &text, 40);
  production->battleDataText = text;
  // The text pointer is reused for this plate, so the caption above must be stored before this
  // call overwrites it.
  production->schoolNameBack = Plate(ui, root, "SchoolName", "school_plate", {0, -80, 0}, {480, 96}, &text, 40);
  production->schoolNameText = text;
  production->vsProduction = tournament_parts::Burst(root, "LoseBurst", {0, 230, 0}, kEffectOrder, 40, 200.0f, 1.2f,
                                                     engine::Color::FromBytes(160, 170, 200));
  auto* letters = Anchor(root, "Letters", {0, 230, 0});
  for (int i = 0; i < 2; ++i) {
    // Falling and spinning need separate objects: the anchor moves while the letter under it
    // turns. Anchors rest at y 0 under a parent at 230, so a drop from 400 starts at 630 in the
    // root's space. Both lists grow together, which keeps their indexes matched.
    auto* anchor = Anchor(*letters, "LetterAnchor" + std::to_string(i), {i == 0 ? -75.0f : 75.0f, 0, 0});
    production->vsTextAnchor.emplace_back(*anchor);
    // Gives delays of 0.1 and 0.35; raising them, or adding letters, uses up the 3 s the routine
    // waits for the letters to land.
    production->vsText.emplace_back(*Letter(ui, *anchor, "Letter", "text_tournament_lose_" + std::to_string(i),
                                            {0, 0, 0}, 0.1f + 0.25f * static_cast<float>(i)));
  }
  production->navigatorBack = NavigatorBack(ui, root);
  production->navigatorAnchor = Anchor(root, "NavigatorAnchor", kNavigatorAt);
}

void BuildVictoryProduction(engine::GameObject& root) {
  TitleWidgets ui("tournament_victory");
  auto* production = root.AddComponent<VictoryProduction>();
  production->fireWorksManagerFade = Dimmer(ui, root, "Fade");
  // Fireworks share the effect layer, over the dimmer but behind the school's name plate.
  production->fireWorksManager = BuildFireWorks(root, kEffectOrder);
  production->victoryEffect = Effect(root, "VictoryEffect", {0, 140, 0}, 120, 520.0f, 2.0f, kGold);
  engine::RichLabel* name = nullptr;
  production->victorySchoolNameBack =
      Plate(ui, root, "SchoolName", "victory_plate", {0, 140, 0}, {520, 110}, &name, 46);
  production->victorySchoolName = name;
  production->victorySchoolNameBack->gameObject().SetActive(false);
  production->navigatorBack = NavigatorBack(ui, root);
  production->navigatorAnchor = Anchor(root, "NavigatorAnchor", kNavigatorAt);
  // The dialog is made from a template looked up by name, under this root; if none comes back, the
  // field is left null.
  engine::GameObject* reward = root.engine().templates().Instantiate("TournamentRewardDialog", &root);
  production->tournamentRewardDialog = reward ? reward->GetComponent<TournamentRewardDialog>() : nullptr;
}
