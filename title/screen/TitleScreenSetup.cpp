/*
 * Builds the title screen in code and registers the templates it needs. BuildTitle adds the
 * Scene_Title component first, then passes it to a row of builders, which create child objects and
 * store references to them in its fields. Clicks travel the other way: each button's listener
 * holds an engine::Ref to its target and tests it before calling, so a click that arrives after
 * the target is gone does nothing. Register only hands BuildTitle over under the template name, so
 * nothing of the screen is built at that point.
 */
#include "title/screen/TitleScreenSetup.h"

#include <array>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/sprite/Button.h"
#include "engine/sprite/RichLabel.h"
#include "title/bonus/LoginBonusTemplates.h"
#include "title/news/NewsTemplates.h"
#include "title/options/OptionButton.h"
#include "title/options/OptionTemplates.h"
#include "title/options/SoundManager.h"
#include "title/screen/Scene_Title.h"
#include "framework/widgets/TitleWidgets.h"
#include "title/screen/TutorialStartManager.h"

namespace {

// Base draw order, with everything on the screen placed by an offset from it: background 0, desk
// 1, logo and most buttons 2, badges 4, sound buttons 5, the option bubble 6, and the tutorial
// prompt's cover and touch area at 20 and 21, beyond all the rest.
constexpr int kOrder = 100;

// The menu, in pop-in order: name, picture, position, size, and the listener that calls the
// button's Click method by name.
struct MenuButton {
  const char* name;
  const char* picture;
  engine::Vector3 at;
  engine::Vector2 size;
  std::function<void()> click;
};

constexpr engine::Vector2 kModeSize{330, 120};
constexpr engine::Vector2 kSmallSize{210, 84};

// The position in this array matters beyond the pop-in order: BuildMenu pushes the buttons into
// animBtn in the same sequence and then picks two of them by index. Inserting or moving a row
// means updating those indexes as well.
std::array<MenuButton, 9> Menu(const engine::Ref<Scene_Title>& t) {
  // The eight large buttons form a grid with columns at x -172 and 172 and rows 140 apart, from
  // 250 down to -170. At 330 by 120 each, that leaves 14 between columns and 20 between rows.
  // HelpBtn stands apart at the top with the small size.
  return {{
      {"SingleBtn", "btn_title_single", {-172, 250, 0}, kModeSize, [t] { if (t) t->ClickSingleBtn(); }},
      {"MultiBtn", "btn_title_multi", {172, 250, 0}, kModeSize, [t] { if (t) t->ClickMultiBtn(); }},
      {"EventBtn", "btn_title_event", {-172, 110, 0}, kModeSize, [t] { if (t) t->ClickEventBtn(); }},
      {"SchoolEditBtn", "btn_title_school_edit", {172, 110, 0}, kModeSize, [t] { if (t) t->ClickSchoolEditBtn(); }},
      {"RankingBtn", "btn_title_ranking", {-172, -30, 0}, kModeSize, [t] { if (t) t->ClickRankingBtn(); }},
      {"GachaBtn", "btn_title_gacha", {172, -30, 0}, kModeSize, [t] { if (t) t->ClickGachaBtn(); }},
      {"PleasureBtn", "btn_title_minigame", {-172, -170, 0}, kModeSize, [t] { if (t) t->ClickPleasureBtn(); }},
      {"TutorialBtn", "btn_title_tutorial", {172, -170, 0}, kModeSize, [t] { if (t) t->ClickTutorial(); }},
      {"HelpBtn", "btn_title_help", {255, 590, 0}, kSmallSize, [t] { if (t) t->ClickHelpBtn(); }},
  }};
}

ButtonController* AddTitleButton(const TitleWidgets& ui, engine::GameObject& parent, const char* name,
                                 const char* picture, engine::Vector3 at, engine::Vector2 size,
                                 std::function<void()> click) {
  return ui.Button(parent, name, picture, at, size, kOrder + 2, std::move(click));
}

// The touch picture's hit test is a ray against colliders.
void AddCollider(engine::GameObject& object, engine::Vector2 size) {
  object.AddComponent<engine::BoxCollider>()->SetSize({size.x, size.y, 1});
}

void BuildBackground(const TitleWidgets& ui, engine::GameObject& screen) {
  ui.Panel(screen, "Background", "title_sky_back", {0, 0, 0}, {750, 1334}, kOrder);
  ui.Panel(screen, "Desk", "title_desk_board", {0, -520, 0}, {750, 300}, kOrder + 1);
  ui.Picture(screen, "Logo", "text_title_logo", {0, 470, 0}, kOrder + 2);
  ui.Picture(screen, "SubTitle", "text_title_sub", {0, 385, 0}, kOrder + 2);
}

// Fills animBtn, so it relies on the list being empty beforehand; entries already there would
// shift the fixed indexes used below.
void BuildMenu(const TitleWidgets& ui, engine::GameObject& screen, Scene_Title& title) {
  engine::Ref<Scene_Title> t(title);
  for (MenuButton& entry : Menu(t)) {
    // The listener can be moved out because the array is a temporary that lives only for this
    // loop.
    auto* button = AddTitleButton(ui, screen, entry.name, entry.picture, entry.at, entry.size, std::move(entry.click));
    title.animBtn.emplace_back(&button->gameObject());
  }
  // Counting from 0 in Menu, 5 is GachaBtn and 6 is PleasureBtn. Their badges are children of the
  // buttons, so the offset {140, 45} is relative to the button and the badge follows it when it is
  // animated.
  engine::GameObject* pleasure = title.animBtn[6].get();
  engine::GameObject* gacha = title.animBtn[5].get();
  title.miniGameIcon = ui.Picture(*pleasure, "NewIcon", "title_new_badge", {140, 45, 0}, kOrder + 4);
  title.gachaIcon = ui.Picture(*gacha, "NewIcon", "title_new_badge", {140, 45, 0}, kOrder + 4);
  // Created apart from Menu and kept out of animBtn, so it has its own field and takes no place in
  // the pop-in list.
  auto* corvath = AddTitleButton(ui, screen, "CorvathBtn", "btn_title_corvath", {-200, -330, 0}, {300, 96},
                                 [t] { if (t) t->ClickCorvathBtn(); });
  title.corvathBtn = &corvath->gameObject();
  title.corvathCheck = ui.Picture(*title.corvathBtn, "Check", "title_check_badge", {130, 40, 0}, kOrder + 4)
                           ->GetComponent<SpriteController>();
}

void BuildRecommendApp(const TitleWidgets& ui, engine::GameObject& screen, Scene_Title& title) {
  engine::Ref<Scene_Title> target(title);
  // A plain sprite: the house-advert manager swaps in the drawn app's icon.
  auto* icon = ui.PictureButton(screen, "RecommendAppIcon", "title_recommend_icon", {250, -330, 0}, {120, 120},
                                kOrder + 2, [target] {
                                  if (target) target->ClickRecommendAppButton();
                                });
  title.recommendAppIcon = icon;
  // Sits 80 below the icon at the same x; the sprite component is kept rather than the object.
  title.recommendAppText = ui.Picture(screen, "RecommendAppText", "text_recommend_0", {250, -410, 0}, kOrder + 3)
                               ->GetComponent<SpriteController>();
}

// The panel has its own origin at {-255, 490}, and all four sound buttons are placed relative to
// it. The three setting buttons call the SoundManager created here, while the SoundBtn above them
// calls the title.
void BuildSoundPanel(const TitleWidgets& ui, engine::GameObject& screen, Scene_Title& title) {
  auto* panelObject = engine::GameObject::Create("SoundManager", &screen);
  panelObject->transform().SetLocalPosition({-255, 490, 0});
  auto* panel = panelObject->AddComponent<SoundManager>();
  engine::Ref<SoundManager> m(*panel);
  std::array<std::function<void()>, 3> clicks = {[m] { if (m) m->ClickMusicBtn(); }, [m] { if (m) m->ClickVoiceBtn(); },
                                                 [m] { if (m) m->ClickSeBtn(); }};
  for (std::size_t i = 0; i < clicks.size(); ++i) {
    // Index i ties together the picture row, the listener and the configBtnlist slot: 0 is music,
    // 1 voice, 2 sound effects. The local x values are 95, 275 and 455, which is -160, 20 and 200
    // on the screen; buttons 170 wide at a step of 180 leave a gap of 10.
    auto* button = ui.Button(*panelObject, "ConfigBtn" + std::to_string(i), SoundManager::SoundTexName[i][0],
                             {95.0f + 180.0f * static_cast<float>(i), 0, 0}, {170, 80}, kOrder + 5,
                             std::move(clicks[i]));
    AddCollider(button->gameObject(), {170, 80});
    panel->configBtnlist[i] = button;
  }
  engine::Ref<Scene_Title> t(title);
  auto* sound = AddTitleButton(ui, *panelObject, "SoundBtn", "btn_sound_on", {0, 100, 0}, {220, 84},
                               [t] { if (t) t->ClickSoundBtn(); });
  AddCollider(sound->gameObject(), {220, 84});
  panel->soundBtn = sound;
  title.soundManager = panel;
}

void BuildOptionButton(const TitleWidgets& ui, engine::GameObject& screen, Scene_Title& title) {
  // The button starts with an empty listener because its target, the OptionButton component, can
  // only be added once the button's object exists. The real listener is bound below, after the
  // component is there.
  auto* object = ui.Button(screen, "OptionBtn", "btn_option", {0, 590, 0}, {190, 84}, kOrder + 2, {});
  auto* option = object->gameObject().AddComponent<OptionButton>();
  // A child of the screen rather than of the button, so the dialog's place does not depend on the
  // button's transform.
  option->dialogAnchor = engine::GameObject::Create("DialogAnchor", &screen);
  option->pop_auto = ui.Picture(object->gameObject(), "Pop", "title_option_pop_bubble", {0, -90, 0}, kOrder + 6);
  engine::Ref<OptionButton> target(*option);
  object->BindSceneClickEvent([target] {
    if (target) target->OpenDialog();
  });
  title.option = option;
}

void BuildTutorialPrompt(const TitleWidgets& ui, engine::GameObject& screen, Scene_Title& title) {
  auto* object = engine::GameObject::Create("TutorialStartManager", &screen);
  // Switched off before the component is added, because OnEnable starts the greeting and uses
  // charaAnchor and charaFadeObj, which are set only further down. The title switches the object
  // on when the greeting is due.
  object->SetActive(false);
  auto* prompt = object->AddComponent<TutorialStartManager>();
  prompt->charaFadeObj = ui.Cover(*object, "CharaFade", {0, 0, 0, 0}, kOrder + 20)->GetComponent<SpriteController>();
  auto* anchor = engine::GameObject::Create("CharaAnchor", object);
  anchor->transform().SetLocalPosition({0, -330, 0});
  prompt->charaAnchor = anchor;
  engine::Ref<TutorialStartManager> target(*prompt);
  // Covers the whole 750 by 1334 layout one order beyond the dark cover, so a tap anywhere
  // advances the greeting. Its alpha is set to 0 below, which leaves the cover and the guide
  // visible through it.
  auto* touch = ui.Button(*object, "TouchArea", "white", {0, 0, 0}, {750, 1334}, kOrder + 21, [target] {
    if (target) target->ClickTouch();
  });
  touch->SetColorA(0.0f);
  engine::Ref<Scene_Title> owner(title);
  prompt->onClosedByBackKey = [owner] {
    if (owner) owner->OnTutorialPromptClosed();
  };
  title.tutorialStartManager = prompt;
}

// The two switches exist only in builds that define QUORVEL_DEBUG_TOOLS; elsewhere the casts to
// void just keep the unused parameters from raising warnings.
void BuildDeveloperSwitches(const TitleWidgets& ui, engine::GameObject& screen, Scene_Title& title) {
#ifdef QUORVEL_DEBUG_TOOLS
  engine::Ref<Scene_Title> t(title);
  AddTitleButton(ui, screen, "DebugBtn", "btn_debug_reverse", {-250, -610, 0}, {200, 70},
                 [t] { if (t) t->ReverseDebugFlgBtn(); });
  AddTitleButton(ui, screen, "DebugOffBtn", "btn_debug_off", {250, -610, 0}, {200, 70},
                 [t] { if (t) t->ClickDebugOff(); });
#else
  (void)ui;
  (void)screen;
  (void)title;
#endif
}

}  // namespace

void TitleScreenSetup::BuildTitle(engine::GameObject& screen) {
  TitleWidgets ui("title");
  // Has to come before the builders, since each one that takes the title writes into this
  // component.
  auto* title = screen.AddComponent<Scene_Title>();
  BuildBackground(ui, screen);
  BuildMenu(ui, screen, *title);
  BuildRecommendApp(ui, screen, *title);
  BuildSoundPanel(ui, screen, *title);
  BuildOptionButton(ui, screen, *title);
  const std::array<engine::Vector3, 2> anchors = {{{-215, -470, 0}, {215, -470, 0}}};
  for (std::size_t i = 0; i < anchors.size(); ++i) {
    auto* anchor = engine::GameObject::Create("CharaAnchor" + std::to_string(i), &screen);
    anchor->transform().SetLocalPosition(anchors[i]);
    title->charaAnchor[i] = anchor;
  }
  BuildTutorialPrompt(ui, screen, *title);
  BuildDeveloperSwitches(ui, screen, *title);
}

void TitleScreenSetup::Register(engine::Engine& engine) {
  engine.templates().Register(Scene_Title::TEMPLATE_NAME, BuildTitle);
  RegisterLoginBonusTemplates(engine);
  RegisterNewsTemplates(engine);
  RegisterOptionTemplates(engine);
}
