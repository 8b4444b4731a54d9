#include "tournament/bracket/BracketTemplate.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/sprite/Button.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/SlicedSprite.h"
#include "framework/widgets/ButtonController.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "framework/widgets/TitleWidgets.h"
#include "tournament/bracket/TournamentLine.h"
#include "tournament/bracket/TournamentPlateFace.h"
#include "tournament/bracket/TournamentSchoolData.h"

namespace {

constexpr int kLineOrder = 20;
constexpr int kOverlayOrder = 22;
constexpr int kPointOrder = 24;
constexpr int kPlateOrder = 30;
constexpr float kTopSlotY = 420.0f;
constexpr float kSlotStep = 120.0f;
constexpr float kPlateX = -135.0f;
constexpr engine::Vector2 kPlateSize{300.0f, 72.0f};
constexpr float kPlateRight = kPlateX + kPlateSize.x * 0.5f;
// The x of each round's vertical joint, and where the champion's stub ends.
constexpr std::array<float, 4> kJointX{65.0f, 145.0f, 225.0f, 305.0f};
constexpr float kThickness = 6.0f;
// The plates start turning one after another, down the bracket.
constexpr float kRouletteDelay = 0.3f;
constexpr float kRouletteCascade = 0.06f;
const engine::Color kTape = engine::Color::FromBytes(250, 246, 236);
const engine::Color kInk = engine::Color::FromBytes(58, 42, 34);

float SlotY(int slot) { return kTopSlotY - kSlotStep * static_cast<float>(slot); }

// The y where side `bench` of match `match` in `round` starts: a plate, or the joint of the
// match below it in the round before.
float SideY(int round, int match, int bench) {
  const int first = (2 * match + bench) << round;
  const int count = 1 << round;
  return (SlotY(first) + SlotY(first + count - 1)) * 0.5f;
}

// A segment of tape from `from`, `length` long, at `angle` degrees (0 right, -90 down, 90 up);
// it grows from its start, so its pivot is its left end.
SlicedSpriteController* Segment(const TitleWidgets& ui, engine::GameObject& parent, const std::string& name,
                                engine::Vector3 from, float length, float angle, int order) {
  auto* object = ui.Panel(parent, name, "white", from, {length, kThickness}, order);
  object->transform().SetLocalEulerAngles({0, 0, angle});
  object->GetComponent<engine::SlicedSprite>()->SetPivot({0.0f, 0.5f});
  auto* segment = object->GetComponent<SlicedSpriteController>();
  segment->SetColor(kTape);
  return segment;
}

engine::RichLabel* Text(engine::GameObject& parent, const std::string& name, int size, engine::Vector3 at, int order,
                        engine::Color color = engine::Color::white()) {
  return TitleWidgets::Label(parent, name, "", size, at, order, color);
}

void BuildEntry(const TitleWidgets& ui, engine::GameObject& root, int slot) {
  auto* entryObject = engine::GameObject::Create("School" + std::to_string(slot), &root);
  entryObject->transform().SetLocalPosition({kPlateX, SlotY(slot), 0});
  auto* entry = entryObject->AddComponent<TournamentSchoolData>();
  entry->ROULETTE_DELAY_TIME = kRouletteDelay + kRouletteCascade * static_cast<float>(slot);

  engine::GameObject& plate =
      *ui.Panel(*entryObject, "Plate", TournamentSchoolData::PLATE_OTHER, {0, 0, 0}, kPlateSize, kPlateOrder);
  plate.AddComponent<engine::Button>()->SetHitRect({-kPlateSize.x / 2, -kPlateSize.y / 2, kPlateSize.x, kPlateSize.y});
  entry->button = plate.AddComponent<ButtonController>();
  entry->schoolNameText[0] = Text(plate, "Name", 30, {0, 0, 0}, kPlateOrder + 1, kInk);
  // The reverse name lies upside down on the back, so it reads upright while the plate is turned.
  auto* back = engine::GameObject::Create("Reverse", &plate);
  back->transform().SetLocalEulerAngles({180, 0, 0});
  entry->schoolNameText[1] = Text(*back, "Name", 30, {0, 0, 0}, kPlateOrder + 1, kInk);
  auto* face = plate.AddComponent<TournamentPlateFace>();
  face->front = &entry->schoolNameText[0]->gameObject();
  face->reverse = back;

  auto* label = ui.Panel(*entryObject, "Label", "tournament_label_back", {-kPlateSize.x * 0.5f - 10.0f, -50.0f, 0}, {211, 34},
                         kPlateOrder + 2);
  label->GetComponent<engine::SlicedSprite>()->SetPivot({0.0f, 0.5f});
  entry->dataBack = label->GetComponent<SlicedSpriteController>();
  entry->dataText = Text(*label, "Text", 22, {14, 0, 0}, kPlateOrder + 3, kInk);
  entry->dataText->SetAnchor(engine::TextAnchor::MiddleLeft);
  label->SetActive(false);
}

void BuildLine(const TitleWidgets& ui, engine::GameObject& root, int round, int match) {
  auto* object = engine::GameObject::Create("Line" + std::to_string(round) + "_" + std::to_string(match), &root);
  auto* line = object->AddComponent<TournamentLine>();
  const float joint = kJointX[static_cast<std::size_t>(round)];
  const float mid = (SideY(round, match, 0) + SideY(round, match, 1)) * 0.5f;
  for (int bench = 0; bench < 2; ++bench) {
    const float y = SideY(round, match, bench);
    const std::string side = std::to_string(bench);
    // The first round reaches out from the plates; later rounds start where the last one ended.
    if (round == 0)
      line->firstLine.emplace_back(
          Segment(ui, *object, "First" + side, {kPlateRight, y, 0}, joint - kPlateRight, 0.0f, kLineOrder));
    line->secondLine.emplace_back(Segment(ui, *object, "Second" + side, {joint, y, 0}, std::abs(mid - y),
                                          bench == 0 ? -90.0f : 90.0f, kLineOrder));
    const float textY = y + (bench == 0 ? -22.0f : 22.0f);
    line->pointText[static_cast<std::size_t>(bench)] =
        Text(*object, "Point" + side, 26, {joint + 22.0f, textY, 0}, kPointOrder, kInk);
  }
  const float next = kJointX[static_cast<std::size_t>(round + 1)];
  line->thirdLine = Segment(ui, *object, "Third", {joint, mid, 0}, next - joint, 0.0f, kLineOrder);
  for (int i = 0; i < TournamentLine::SEGMENT_NUM; ++i) {
    if (i == 0 && round != 0) continue;
    // On the bracket's own plane: its order, not a nearer depth, puts it over the tape, so the
    // banners, productions and dialogs sorted above the bracket stay in front of it.
    auto* overlay = Segment(ui, *object, "Path" + std::to_string(i), {0, 0, 0}, 10.0f, 0.0f, kOverlayOrder);
    line->animationLine[static_cast<std::size_t>(i)] = overlay;
    overlay->gameObject().SetActive(false);
  }
  for (const auto& text : line->pointText) text->gameObject().SetActive(false);
}

}  // namespace

void BuildTournamentBracket(engine::GameObject& root) {
  TitleWidgets ui("tournament_bracket");
  for (int slot = 0; slot < 8; ++slot) BuildEntry(ui, root, slot);
  for (int round = 0; round < 3; ++round) {
    for (int match = 0; match < (4 >> round); ++match) BuildLine(ui, root, round, match);
  }
}
