/*
 * Builds the team edit screen's objects in code, wires them to Scene_SchoolEdit, and registers the
 * plate template that the screen instantiates for each player. The list lies far back with the
 * header and footer covers in front, so rows scroll out of sight beneath them. The builders store
 * what they make in the scene's public fields, which the scene reads when it is shown. Button
 * handlers hold a Ref to the scene or plate and do nothing once it is gone.
 */
#include "setup/edit/SchoolEditTemplate.h"

#include <string>

#include "data/school/SchoolData.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "framework/input/ScrollManager.h"
#include "framework/widgets/ButtonController.h"
#include "setup/common/SetupTemplate.h"
#include "setup/edit/CharacterDataPlate.h"
#include "setup/edit/Scene_SchoolEdit.h"

namespace {
using namespace setup_ui;
// Header and footer stand nearer than the scrolled plates, which pass beneath them.
constexpr float kCoverDepth = 0.0f;
// Leaves room for the rows' own steps of 50 towards the front: the last of seven stands at 500 -
// 300 = 200, still behind the cover colliders at 100.
constexpr float kListDepth = 500.0f;
// Behind the header's own fields, in front of the plates.
constexpr float kCoverColliderBehind = 100.0f;
constexpr float kListTop = 170.0f;
constexpr int kNameLimit = 8;
constexpr int kPlayerNameLimit = 5;
constexpr int kNumberLimit = 2;
// Used as a direct index into schoolNameTypeList, so that list must hold at least this many names.
constexpr int kPulldownEntries = 4;

// Builds one player row. Its buttons call the plate, which passes the tap on with its index
// through the callbacks the screen gave to Init.
void BuildPlate(engine::GameObject& root) {
  Art art = MakeArt("school_edit_plate", {});
  auto* plate = root.AddComponent<CharacterDataPlate>();
  engine::Ref<CharacterDataPlate> ref(plate);
  Panel(root, "Plate", art, "plate_panel", {0, 0, 0}, {700, 140}, kScreenOrder + 1, kPaper);
  auto* back = Panel(root, "PositionTypeBack", art, CharacterDataPlate::PLATE_TEX_BACK, {-290, 0, 0}, {104, 104},
                     kScreenOrder + 2);
  // The rectangle starts at the lower corner, so -52 with a size of 104 covers the panel exactly
  // around its centre.
  back->gameObject().AddComponent<engine::Button>()->SetHitRect({-52, -52, 104, 104});
  back->gameObject().AddComponent<ButtonController>()->BindSceneClickEvent([ref] { if (ref) ref->ClickPositionTypeBtn(); });
  plate->positionTypeBack = back;
  plate->positionType = Label(back->gameObject(), "PositionType", "BR", 40, {0, 0, 0}, kScreenOrder + 3);
  Label(root, "NameCaption", "選手名", 22, {-80, 48, 0}, kScreenOrder + 2);
  plate->characterName = Field(root, "CharacterName", art, {-80, -12, 0}, {300, 70}, 38, kScreenOrder + 2,
                               kPlayerNameLimit);
  // Covers the name field and is drawn above it, at order 4 against 2. It starts hidden, since a
  // plate is unlocked until the screen says otherwise.
  auto* fade = Panel(root, "LockFade", art, "lock_fade", {-80, -12, 0}, {300, 70}, kScreenOrder + 4,
                     {0.2f, 0.2f, 0.2f, 0.45f});
  fade->gameObject().SetActive(false);
  plate->lockFade = &fade->gameObject();
  Label(root, "NumberCaption", "背番号", 22, {135, 48, 0}, kScreenOrder + 2);
  InputFieldCustom* number = Field(root, "CharacterUniformNumber", art, {135, -12, 0}, {110, 70}, 38,
                                   kScreenOrder + 2, kNumberLimit);
  number->keyboardType = engine::TouchScreenKeyboard::kNumberPad;
  plate->characterUniformNumber = number;
  auto* item = Button(root, "ItemBtn", art, "item_btn_panel", {280, 0, 0}, {104, 104}, "", 0, kScreenOrder + 2,
                      [ref] { if (ref) ref->ClickItemBtn(); }, kBlue);
  Label(item->gameObject(), "ItemCaption", "アイテム", 18, {0, 40, -1}, kScreenOrder + 8, engine::Color::white());
  plate->itemBtnUnderlay = &item->gameObject();
}

// A cover takes the taps on what passes beneath it: the plates' fields under it cannot open.
engine::GameObject* Cover(engine::GameObject& screen, const char* name, const Art& art, float y, float height) {
  auto* cover = Panel(screen, name, art, "desk_panel", {0, y, kCoverDepth}, {750, height}, kScreenOrder - 10, kDesk);
  auto* collider = cover->gameObject().AddComponent<engine::BoxCollider>();
  collider->SetSize({750, height, 1});
  collider->SetCenter({0, 0, kCoverColliderBehind});
  return &cover->gameObject();
}

// Builds the typed part of the school name and, beside it, the school type with its pulldown. They
// are separate widgets because only the first is free text.
void BuildNameRow(engine::GameObject& header, Scene_SchoolEdit& scene, const Art& art) {
  engine::Ref<Scene_SchoolEdit> ref(&scene);
  Label(header, "NameCaption", "学校名", 26, {-280, 500, 0}, kScreenOrder + 2);
  scene.schoolName = Field(header, "SchoolName", art, {-70, 500, 0}, {300, 80}, 40, kScreenOrder + 2, kNameLimit);
  // Lies exactly over the name field; ApplyEventLock switches it on and off.
  auto* fade = Panel(header, "SchoolNameLockFade", art, "lock_fade", {-70, 500, 0}, {300, 80}, kScreenOrder + 4,
                     {0.2f, 0.2f, 0.2f, 0.45f});
  scene.schoolNameLockFade = &fade->gameObject();
  Panel(header, "SchoolTypePlate", art, "type_plate", {140, 500, 0}, {110, 80}, kScreenOrder + 2);
  scene.schoolTypeText = Label(header, "SchoolType", "高校", 40, {140, 500, 0}, kScreenOrder + 3);
  Button(header, "OpenPulldownBtn", art, "btn_pulldown", {222, 500, 0}, {54, 70}, "▼", 26, kScreenOrder + 2,
         [ref] { if (ref) ref->ClickOpenPulldownBtn(); }, kBlue);
  engine::GameObject* pulldown = Node(header, "SchoolNamePulldown", {140, 500, -5});
  // Each handler captures its own copy of i, so entry 2 reports 2 however far the loop has run.
  // The high drawing order puts the open entries above the header's other buttons.
  for (int i = 0; i < kPulldownEntries; ++i) {
    auto* entry = Button(*pulldown, "Pulldown" + std::to_string(i), art, "btn_pulldown_entry",
                         {0, -80.0f * static_cast<float>(i + 1), 0}, {150, 72},
                         std::string(SchoolData::schoolNameTypeList[i]), 36, kScreenOrder + 20,
                         [ref, i] { if (ref) ref->ClickPulldownBtn(i); }, kGreen);
    scene.schoolNamePulldownList.emplace_back(&entry->gameObject());
  }
  // Same size as the buttons above, as the scene tests releases against this value.
  scene.pulldownEntrySize = {150, 72};
}

void BuildGender(engine::GameObject& header, Scene_SchoolEdit& scene, const Art& art) {
  engine::Ref<Scene_SchoolEdit> ref(&scene);
  // The lock cover takes the tap while it shows: the gender cannot change during an event.
  auto* gender = Button(header, "GenderBtn", art, "gender_btn_panel", {315, 500, 0}, {100, 90}, "", 0, kScreenOrder + 2, [ref] {
    if (!ref) return;
    // The lock picture itself is the switch: ApplyEventLock shows it during an event, and the same
    // button then explains the lock instead of changing the gender.
    if (ref->genderLock && ref->genderLock->activeSelf()) ref->DontEditGender();
    else ref->ClickGenderBtn();
  });
  // Starts as male, like the scene's default; SetGenderPicture later replaces the sprite by name,
  // so both names must exist in this art.
  scene.genderSprite = Picture(gender->gameObject(), "Gender", art, "tex_male", {0, 0, 0}, kScreenOrder + 3, 0.8f);
  auto* lock = Panel(header, "GenderLock", art, "gender_lock_fade", {315, 500, 0}, {100, 90}, kScreenOrder + 4,
                     {0.2f, 0.2f, 0.2f, 0.45f});
  scene.genderLock = &lock->gameObject();
  // Above the gender button: below it lies the sub-screen buttons' row.
  scene.genderBtnBaloon = Picture(header, "GenderBtnBaloon", art, "text_gender_balloon", {275, 562, -2},
                                  kScreenOrder + 6);
}

void BuildSubScreenButtons(engine::GameObject& header, Scene_SchoolEdit& scene, const Art& art) {
  engine::Ref<Scene_SchoolEdit> ref(&scene);
  // One table row per button, with the scene method to call as a member pointer; a further
  // sub-screen needs only another row.
  struct Entry {
    const char* name;
    const char* text;
    engine::Vector3 at;
    void (Scene_SchoolEdit::*click)();
  };
  const Entry entries[] = {{"UniformBtn", "ユニフォーム", {-30, 395, 0}, &Scene_SchoolEdit::ClickUniformBtn},
                           {"FormationBtn", "フォーメーション", {230, 395, 0}, &Scene_SchoolEdit::ClickFormationBtn},
                           {"TeamStatusBtn", "ステータス", {-30, 310, 0}, &Scene_SchoolEdit::ClickTeamStatusBtn},
                           {"PositionTypeCheckBtn", "ポジション", {230, 310, 0},
                            &Scene_SchoolEdit::ClickPositionTypeCheckBtn}};
  for (const Entry& e : entries) {
    // Copied out of the table because the handler outlives it: entries is gone when this function
    // returns.
    auto click = e.click;
    Button(header, e.name, art, "btn_sub_screen", e.at, {240, 72}, e.text, 30, kScreenOrder + 2,
           [ref, click] { if (ref) (ref.get()->*click)(); }, kGreen);
  }
  auto* preview = Panel(header, "CharaBack", art, "chara_window_panel", {-270, 340, 0}, {170, 190},
                        kScreenOrder + 1, kPaper);
  // Stands near the panel's lower edge, at -85 where the edge is at -95. The scene places the
  // model here on first use and enlarges it by charaScale.
  scene.charaAnchor = Node(preview->gameObject(), "CharaAnchor", {0, -85, kModelDepth});
  scene.charaAnchor->transform().SetLocalEulerAngles({0, 20, 0});
  scene.charaScale = 75.0f;
}

// Builds the scrolled list without rows; the scene adds the plates under the list node on its
// first show.
void BuildList(engine::GameObject& screen, Scene_SchoolEdit& scene, const Art& art) {
  auto* scroller = Node(screen, "ScrollManager", {0, kListTop, kListDepth});
  auto* list = Node(*scroller, "PlateList", {0, 0, 0});
  auto* scroll = scroller->AddComponent<ScrollManager>();
  scroll->scrollObj = list;
  scroll->scrollTypeHorizon = ScrollManager::SCROLL_TYPE::NONE;
  scroll->scrollTypeVertical = ScrollManager::SCROLL_TYPE::UP;
  scroll->effectiveNeedLength = {0.0f, 10.0f};
  scroll->scrollOverLength = {0.0f, 60.0f, 0.0f};
  scroll->scrollTourchArea = {80.0f, -560.0f, -375.0f, 375.0f};
  // Four rows fit between the covers, so the list travels by the other three: 152 * 3 = 456. At
  // the end the last row rests at 170 - 912 + 456 = -286, where the fourth stood at the start.
  scroll->endPos = {0.0f, Scene_SchoolEdit::BUTTON_SPACE * (Scene_SchoolEdit::MEMBER_NUM - 4), 0.0f};
  scene.scrollManager = scroll;
  auto* frame = Panel(*list, "SelectFrame", art, "select_frame", {0, 0, -2}, {120, 120}, kScreenOrder + 5, kAccent);
  frame->gameObject().SetActive(false);
  scene.selectFrame = &frame->gameObject();
}

}  // namespace

// The name has to equal the scene's characterDataPlatePref, and the registration has to come
// before the first show, when the plates are instantiated.
void RegisterCharacterDataPlateTemplate(engine::Engine& engine) {
  engine.templates().Register("CharacterDataPlate", BuildPlate);
}

// The component is added first because the builders fill its fields. All of them must be set
// before the first show: MakePlates attaches the name field's handlers only once.
void BuildSchoolEditTemplate(engine::GameObject& screenObject) {
  Art art = MakeArt("school_edit", {});
  auto* scene = screenObject.AddComponent<Scene_SchoolEdit>();
  engine::Ref<Scene_SchoolEdit> ref(scene);
  engine::GameObject& screen = ScreenRoot(screenObject);
  Panel(screen, "Background", art, "desk_panel", {0, 0, kBackgroundDepth}, {750, 1334}, kScreenOrder - 20, kDesk);
  BuildList(screen, *scene, art);
  engine::GameObject* header = Node(screen, "Header", {0, 0, kCoverDepth});
  // The header cover spans y 235 to 665 and the footer cover -670 to -430, which leaves a window
  // 665 high for the rows.
  Cover(screen, "HeaderCover", art, 450, 430);
  Cover(screen, "FooterCover", art, -550, 240);
  Panel(*header, "TitleBand", art, "title_band_panel", {0, 600, 0}, {750, 110}, kScreenOrder - 5, kAccent);
  Picture(*header, "Title", art, "text_school_edit_title", {0, 600, 0}, kScreenOrder);
  BuildNameRow(*header, *scene, art);
  BuildGender(*header, *scene, art);
  BuildSubScreenButtons(*header, *scene, art);
  setup_template::HelpButton(*header, art, [ref] { if (ref) ref->ClickHelpBtn(); })
      ->gameObject().transform().SetLocalPosition({315, 600, 0});
  setup_template::ReturnButton(*header, art, [ref] { if (ref) ref->ClickReturnBtn(); });
  setup_template::DecisionButton(*header, art, [ref] { if (ref) ref->ClickDecisionBtn(); });
}
