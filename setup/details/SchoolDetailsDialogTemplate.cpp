/*
 * Builds the two team card dialogs out of setup_ui pieces and registers their builders by template
 * name. Each builder adds the dialog component to the root, gives it a shade and a "Dialog" child,
 * creates the panel, labels and close button under that child, and stores in the component the
 * references its OpenDialog later fills. Sorting orders climb from kOrder for the shade through
 * the panel to the texts, which keeps the layers apart. Texts that depend on the team start empty,
 * and both cards start hidden.
 */
#include "setup/details/SchoolDetailsDialogTemplate.h"

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "framework/widgets/SpriteController.h"
#include "setup/common/SetupUi.h"
#include "setup/details/PositionCheckPlayerData.h"
#include "setup/details/SchoolDetailsDialog.h"
#include "setup/details/UserSchoolDetailsDialog.h"
#include "setup/edit/CharacterDataPlate.h"
#include "setup/status/TeamStatusGaugeBuilder.h"
#include "setup/status/TeamStatusParamGauge.h"

namespace {

// Below the message dialog, above every screen.
constexpr int kOrder = 800;
// Order matters: name i stands beside gauge i, and ShowStatusParamGauge feeds that gauge
// statusParams[i]. The captions read offence, defence, speed and jump.
constexpr std::array<const char*, 4> kStatusNames = {"オフェンス", "ディフェンス", "スピード", "ジャンプ"};
// Paired by index with kStatusNames, so the two arrays must keep the same length and order.
const std::array<engine::Color, 4> kGaugeColors = {engine::Color::FromBytes(240, 90, 80), setup_ui::kBlue,
                                                   setup_ui::kGreen, engine::Color::FromBytes(250, 190, 50)};
// Name plates by position type: back row blue, front row orange, the libero green.
const std::array<engine::Color, 7> kNameBackColors = {
    engine::Color::FromBytes(70, 130, 220), engine::Color::FromBytes(235, 120, 60), engine::Color::FromBytes(235, 120, 60),
    engine::Color::FromBytes(235, 120, 60), engine::Color::FromBytes(70, 130, 220), engine::Color::FromBytes(70, 130, 220),
    engine::Color::FromBytes(60, 170, 90)};

// Builds one marker with the picture and shirt number side by side above the name plate. Picture
// and texts are placeholders until ShowField sets them, and the marker's own position at the
// field's origin is replaced there too.
PositionCheckPlayerData* BuildMarker(engine::GameObject& field, int no, const setup_ui::Art& art) {
  auto* object = setup_ui::Node(field, "Player" + std::to_string(no), {0, 0, 0});
  auto* marker = object->AddComponent<PositionCheckPlayerData>();
  marker->playerTex = setup_ui::Picture(*object, "PlayerTex", art, "formation_player_br", {-18, 18, 0}, kOrder + 4);
  marker->uniformNumberText = setup_ui::Label(*object, "UniformNumber", "", 22, {30, 18, 0}, kOrder + 4, setup_ui::kInk);
  auto* plate = setup_ui::Panel(*object, "NamePlate", art, "name_plate", {0, -16, 0}, {112, 34}, kOrder + 3);
  // The label has to be a direct child of the plate: ShowField finds the plate to tint through the
  // label's parent.
  marker->nameText = setup_ui::Label(plate->gameObject(), "Name", "", 20, {0, 0, 0}, kOrder + 4, engine::Color::white());
  return marker;
}

void BuildField(engine::GameObject& dialog, SchoolDetailsDialog& card, const setup_ui::Art& art) {
  auto* field = setup_ui::Node(dialog, "Field", {0, 0, 0});
  setup_ui::Panel(*field, "Court", art, "court_board", {0, 190, 0}, {440, 250}, kOrder + 1,
                  engine::Color::FromBytes(214, 160, 100));
  setup_ui::Panel(*field, "Net", art, "white", {0, 70, 0}, {460, 8}, kOrder + 2, engine::Color::FromBytes(250, 250, 250));
  // Anchors and markers are all children of "Field", so ShowField can use the anchors' local
  // positions for the markers without converting them. A player's x share from 0 to 1 runs from
  // -190 to 190, and a y share from 0 to 0.5 runs from 80 to 200.
  card.fieldLowerLeftAnchor = setup_ui::Node(*field, "FieldLowerLeftAnchor", {-190, 80, 0});
  card.fieldUpperRightAnchor = setup_ui::Node(*field, "FieldUpperRightAnchor", {190, 200, 0});
  // Lies 72 units to the right of the right-hand anchor, so the libero stands apart from the
  // players placed by the formula.
  card.liberoAnchor = setup_ui::Node(*field, "LiberoAnchor", {262, 150, 0});
  for (int i = 0; i < SchoolDetailsDialog::PLAYER_NUM; ++i) card.playerObj[static_cast<std::size_t>(i)] = BuildMarker(*field, i, art);
}

void BuildGauges(engine::GameObject& dialog, SchoolDetailsDialog& card, const setup_ui::Art& art) {
  setup_ui::Label(dialog, "StatusTitle", "チームステータス", 32, {0, 10, 0}, kOrder + 2);
  for (std::size_t i = 0; i < kStatusNames.size(); ++i) {
    // Rows go down in steps of 68: y is -55, -123, -191 and -259 for the four gauges.
    float y = -55.0f - 68.0f * static_cast<float>(i);
    setup_ui::Label(dialog, std::string("StatusName") + std::to_string(i), kStatusNames[i], 28, {-200, y, 0},
                    kOrder + 2);
    card.teamStatusParamGauge[i] = team_status_gauge::Build(dialog, "TeamStatusParamGauge" + std::to_string(i), art,
                                                            {90, y, 0}, kGaugeColors[i], false, kOrder + 2);
  }
}

// Makes the dark layer behind a card. It resolves "black" from the collection, so a caller has to
// name that picture in its MakeArt list, as both builders do.
SpriteController* BuildShade(engine::GameObject& root, const setup_ui::Art& art) {
  auto* back = setup_ui::Node(root, "BackGround", {0, 0, 0});
  auto* shade = back->AddComponent<engine::Sprite>(art, art->Resolve("black"));
  shade->SetScale({80, 120, 1});
  // Starts fully transparent, and the object is switched off below, so building a card does not
  // darken the screen.
  shade->SetColor({0, 0, 0, 0});
  shade->SetSortingOrder(kOrder);
  auto* controller = back->AddComponent<SpriteController>();
  back->SetActive(false);
  return controller;
}

void BuildUserSchoolDetailsDialog(engine::GameObject& root) {
  setup_ui::Art art = setup_ui::MakeArt("user_school_details", {"black"});
  auto* card = root.AddComponent<UserSchoolDetailsDialog>();
  card->backGround = BuildShade(root, art);
  auto* dialog = setup_ui::Node(root, "Dialog", {0, 40, 0});
  card->SetDialog(dialog);
  setup_ui::Panel(*dialog, "Panel", art, "details_dialog", {0, 0, 0}, {700, 1100}, kOrder + 1, setup_ui::kPaper);
  card->schoolName = setup_ui::Label(*dialog, "SchoolName", "", 44, {0, 500, 0}, kOrder + 2);
  auto* uniform = setup_ui::Node(*dialog, "UniformImage", {0, 400, 0});
  uniform->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MeshPrimitives::Quad(120, 120));
  card->uniformImage = uniform->AddComponent<engine::MeshRenderer>();
  for (int i = 0; i < UserSchoolDetailsDialog::PLAYER_NUM; ++i) {
    engine::GameObject* plate = root.engine().templates().Instantiate("CharacterDataPlate", dialog);
    // A plate that cannot be instantiated leaves its slot empty, and OpenDialog skips empty slots.
    if (!plate) continue;
    plate->SetName("CharacterDataPlate" + std::to_string(i));
    // Plates are spaced 110 apart from y = 280; the seventh lands at 280 - 660 = -380, above the
    // close button at -480.
    plate->transform().SetLocalPosition({0, 280.0f - 110.0f * static_cast<float>(i), 0});
    card->characterDataPlate[static_cast<std::size_t>(i)] = plate->GetComponent<CharacterDataPlate>();
  }
  // The press handler holds a Ref instead of the bare pointer and tests it on each press, because
  // the handler is stored in the button and not in the card.
  engine::Ref<UserSchoolDetailsDialog> self(card);
  setup_ui::Button(*dialog, "CloseBtn", art, "btn_close_details", {0, -480, 0}, {260, 90}, "閉じる", 36, kOrder + 2,
                   [self] {
                     if (self) self->ClickCloseBtn();
                   });
  dialog->SetActive(false);
}

void BuildSchoolDetailsDialog(engine::GameObject& root) {
  setup_ui::Art art = setup_ui::MakeArt("school_details", {"black"});
  auto* card = root.AddComponent<SchoolDetailsDialog>();
  // Indexed by position type: ShowField uses a player's posType as the index into this table, so
  // the colours must follow the enum's order.
  for (std::size_t i = 0; i < kNameBackColors.size(); ++i) card->nameBackColor[i] = kNameBackColors[i];

  card->backGround = BuildShade(root, art);

  auto* dialog = setup_ui::Node(root, "Dialog", {0, 40, 0});
  // The dialog is given the child, not the root. Only that child is switched off at the end, which
  // leaves the component on the root out of the hiding.
  card->SetDialog(dialog);
  setup_ui::Panel(*dialog, "Panel", art, "details_dialog", {0, 0, 0}, {660, 900}, kOrder + 1, setup_ui::kPaper);
  card->schoolName = setup_ui::Label(*dialog, "SchoolName", "", 44, {0, 385, 0}, kOrder + 2);
  BuildField(*dialog, *card, art);
  BuildGauges(*dialog, *card, art);
  engine::Ref<SchoolDetailsDialog> self(card);
  setup_ui::Button(*dialog, "CloseBtn", art, "btn_close_details", {0, -370, 0}, {260, 90}, "閉じる", 36, kOrder + 2,
                   [self] {
                     if (self) self->ClickCloseBtn();
                   });
  dialog->SetActive(false);
}

}  // namespace

void RegisterSchoolDetailsDialogTemplate(engine::TemplateRegistry& templates) {
  // The same constant is what SchoolDetailsDialog::Instance asks for, so the name cannot drift
  // between registration and lookup.
  templates.Register(SchoolDetailsDialog::TEMPLATE_NAME, BuildSchoolDetailsDialog);
  templates.Register(UserSchoolDetailsDialog::TEMPLATE_NAME, BuildUserSchoolDetailsDialog);
}
