/*
 * Builds the position check screen: a court with one tappable marker per player, two selection
 * frames and the return button. The scene component comes first, and the builders then fill its
 * anchors, markers, frames and plate colours. Markers stand at the origin until
 * Scene_PositionTypeCheck::ShowField places them from the chosen formation.
 */
#include "setup/position/PositionTypeCheckTemplate.h"

#include <string>

#include "engine/core/Ref.h"
#include "setup/common/SetupTemplate.h"
#include "setup/position/Scene_PositionTypeCheck.h"

namespace {
using namespace setup_ui;
// Name plate colours, by the row of the marker's position.
const engine::Color kBackRow = engine::Color::FromBytes(70, 130, 220);
const engine::Color kFrontRow = engine::Color::FromBytes(235, 120, 60);
const engine::Color kLibero = engine::Color::FromBytes(60, 170, 90);

// A marker is a button over its picture, shirt number and name plate.
PositionCheckPlayerData* BuildMarker(engine::GameObject& field, Scene_PositionTypeCheck& scene, int no,
                                     const Art& art) {
  // The marker's number is captured by value and stays the same for good; in the scene it is also
  // the index of the slot and of the player record.
  engine::Ref<Scene_PositionTypeCheck> ref(&scene);
  // The button's own picture has zero alpha, so what the player sees is the picture, number and
  // plate added below.
  auto* button = Button(field, "Player" + std::to_string(no), art, "marker_touch_fade", {0, 0, 0}, {130, 120}, "", 0,
                        kScreenOrder + 3, [ref, no] { if (ref) ref->ClickPlayer(no); }, {1, 1, 1, 0});
  engine::GameObject& object = button->gameObject();
  auto* marker = object.AddComponent<PositionCheckPlayerData>();
  marker->playerTex = Picture(object, "PlayerTex", art, "formation_player_br", {-20, 22, 0}, kScreenOrder + 4, 1.4f);
  marker->uniformNumberText = Label(object, "UniformNumber", "", 30, {34, 22, 0}, kScreenOrder + 4);
  // The label has to sit directly under the plate, because ShowField reaches the plate through the
  // label's parent to colour it by position.
  auto* plate = Panel(object, "NamePlate", art, "name_plate", {0, -30, 0}, {130, 40}, kScreenOrder + 3);
  marker->nameText = Label(plate->gameObject(), "Name", "", 24, {0, 0, 0}, kScreenOrder + 4, engine::Color::white());
  return marker;
}

void BuildField(engine::GameObject& screen, Scene_PositionTypeCheck& scene, const Art& art) {
  engine::GameObject* field = Node(screen, "Field", {0, 0, 0});
  Panel(*field, "Court", art, "court_board", {0, -30, 0}, {560, 540}, kScreenOrder, engine::Color::FromBytes(214, 160, 100));
  Panel(*field, "Net", art, "white", {0, 240, 0}, {600, 10}, kScreenOrder + 1);
  Label(*field, "NetCaption", "ネット", 24, {0, 265, 0}, kScreenOrder + 1);
  // Formation places count from the net (top) towards the end line; a place at 0.5 stands at
  // the second anchor's height.
  scene.fieldLowerLeftAnchor = Node(*field, "FieldLowerLeftAnchor", {-230, 230, 0});
  // Despite its name, this anchor is lower on the screen than the other. The height difference is
  // -300, so larger formation values move a marker down, away from the net. Across, 0 is at -230,
  // 0.5 in the middle and 1 at 230.
  scene.fieldUpperRightAnchor = Node(*field, "FieldUpperRightAnchor", {230, -70, 0});
  // The court's lower edge is at -30 - 270 = -300, so the libero stands outside it.
  scene.liberoAnchor = Node(*field, "LiberoAnchor", {0, -370, 0});
  // Fills every entry of playerObj; ClickPlayer uses the markers it exchanges without testing them
  // for null.
  for (int i = 0; i < Scene_PositionTypeCheck::PLAYER_NUM; ++i) scene.playerObj[i] = BuildMarker(*field, scene, i, art);
  for (int f = 0; f < 2; ++f) {
    // Frame 0 marks the first player tapped and frame 1 the second. At 140 by 130 a frame reaches
    // 5 units past the marker's button on each side. Both stay hidden until ShowFrame attaches
    // them to a marker.
    auto* frame = Panel(*field, "SelectFrame" + std::to_string(f), art, "select_frame", {0, 0, 0}, {140, 130},
                        kScreenOrder + 6, f == 0 ? kAccent : kGreen);
    frame->gameObject().SetActive(false);
    scene.selectFrame[f] = &frame->gameObject();
  }
}
}  // namespace

void BuildPositionTypeCheckTemplate(engine::GameObject& screenObject) {
  Art art = MakeArt("position_type_check", {});
  auto* scene = screenObject.AddComponent<Scene_PositionTypeCheck>();
  engine::Ref<Scene_PositionTypeCheck> ref(scene);
  engine::GameObject& screen = ScreenRoot(screenObject);
  setup_template::Frame(screen, art, "text_position_check_title");
  using Position = GameDataParams::PositionType;
  // The table is indexed by the position type's number, and ShowField reads it when it colours the
  // plates, so it has to be filled before the screen is shown. A type left out here would keep the
  // colour the scene starts with.
  for (Position p : {Position::BR, Position::BL, Position::BC}) scene->nameBackColor[static_cast<int>(p)] = kBackRow;
  for (Position p : {Position::FR, Position::FC, Position::FL}) scene->nameBackColor[static_cast<int>(p)] = kFrontRow;
  scene->nameBackColor[static_cast<int>(Position::LIBERO)] = kLibero;
  Label(screen, "Hint", "入れ替える2人を順にタップ", 30, {0, 480, 0}, kScreenOrder + 1);
  BuildField(screen, *scene, art);
  auto* back = setup_template::ReturnButton(screen, art, [ref] { if (ref) ref->ClickReturnBtn(); });
  // Moved down to clear the libero marker, whose button reaches from -310 to -430.
  back->gameObject().transform().SetLocalPosition({0, -500, 0});
#ifdef QUORVEL_DEBUG_TOOLS
  Button(screen, "AllUnlockFormationBtn", art, "btn_debug", {260, -560, 0}, {200, 70}, "全解放", 28,
         kScreenOrder + 2, [ref] { if (ref) ref->ClickAllUnlockFormationBtn(); }, kGrey);
#endif
}
