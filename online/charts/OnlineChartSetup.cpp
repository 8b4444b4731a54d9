/*
 * Builds the chart's object tree in code and registers the builder as a template. BuildChart lays
 * a panel, hangs the pie in its upper half and the legend rows below, and stores each part in the
 * OnlineChart component that later fills them. Pie, legend swatches and chart all take their
 * colours from PlaceColors, which keeps a slice and its row in the same colour.
 */
#include "online/charts/OnlineChartSetup.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/UiImage.h"
#include "engine/sprite/ImagePainter.h"
#include "engine/sprite/RichLabel.h"
#include "framework/widgets/SpriteController.h"
#include "online/charts/OnlineChart.h"
#include "online/charts/OnlinePieChart.h"
#include "online/charts/OnlineRankingData.h"
#include "framework/widgets/TitleWidgets.h"

namespace {

// The panel's drawing order; the other parts are set one or two above it so that they are not
// hidden behind it.
constexpr int kOrder = 120;
constexpr float kPieSize = 380.0f;
const engine::Color kInk = engine::Color::FromBytes(70, 52, 40);

// One colour per place: the five largest groups, then the rest.
const std::vector<engine::Color>& PlaceColors() {
  // Built once and shared. The order is the meaning: index 0 is the first place, and the six
  // entries match OnlineChart::PIE_SIZE.
  static const std::vector<engine::Color> colors = {
      engine::Color::FromBytes(232, 80, 106), engine::Color::FromBytes(255, 138, 60),
      engine::Color::FromBytes(246, 200, 40), engine::Color::FromBytes(76, 180, 90),
      engine::Color::FromBytes(60, 140, 230), engine::Color::FromBytes(176, 176, 176)};
  return colors;
}

// A white disc, tinted by each image: the radial fill then cuts round slices.
const std::shared_ptr<const engine::Image>& DiscPicture() {
  static const std::shared_ptr<const engine::Image> picture = [] {
    constexpr int kSide = 256;
    auto disc = std::make_shared<engine::Image>(engine::ImagePainter::Blank(kSide, kSide));
    // The radius is 127 in a 256-pixel square, leaving a one-pixel clear border so that the
    // circle's edge does not touch the picture's.
    engine::ImagePainter::FillCircle(*disc, {kSide / 2.0f, kSide / 2.0f}, kSide / 2.0f - 1.0f, engine::Color::white());
    return std::shared_ptr<const engine::Image>(std::move(disc));
  }();
  return picture;
}

engine::UiImage* Disc(engine::GameObject& object, engine::Color color, int order) {
  auto* image = object.AddComponent<engine::UiImage>(engine::Vector2{kPieSize, kPieSize}, color);
  image->SetImage(DiscPicture());
  // The fill starts at the top and runs clockwise, a full turn covering the whole disc.
  image->SetType(engine::UiImage::Type::Filled);
  image->SetFillMethod(engine::UiImage::FillMethod::Radial360);
  image->SetFillOrigin(engine::UiImage::Top);
  image->SetFillClockwise(true);
  image->SetSortingOrder(order);
  return image;
}

OnlinePieChart* BuildPie(engine::GameObject& root) {
  auto* object = engine::GameObject::Create("PieChart", &root);
  object->transform().SetLocalPosition({0, 230, 0});
  auto* pie = object->AddComponent<OnlinePieChart>();
  pie->RankingColor = PlaceColors();
  auto* roulette = engine::GameObject::Create("Roulette", object);
  // The disc under the slices shows as a thin rim while it reveals them.
  pie->roulette = Disc(*roulette, engine::Color::white(), kOrder + 1);
  auto* plate = engine::GameObject::Create(OnlinePieChart::PLATE_NAME, roulette);
  // 380 - 16 = 364, so 8 units of the disc below stay visible all round.
  Disc(*plate, engine::Color::white(), kOrder + 2)->SetSize({kPieSize - 16, kPieSize - 16});
  plate->SetActive(false);
  pie->plate = plate;
  return pie;
}

OnlineRankingData* BuildRow(const TitleWidgets& ui, engine::GameObject& legend, int i) {
  auto* object = engine::GameObject::Create("Rank" + std::to_string(i), &legend);
  // Rows are 68 high and 78 apart, which leaves gaps of 10; row 2 sits at -156. At x = 700 a row's
  // left edge is at 420, beyond the panel's right edge at 345, so it starts outside the panel.
  object->transform().SetLocalPosition({OnlineChart::ROW_HIDDEN_X, -78.0f * static_cast<float>(i), 0});
  auto* row = object->AddComponent<OnlineRankingData>();
  ui.Panel(*object, "Back", "online_list_row", {0, 0, 0}, {560, 68}, kOrder + 1);
  auto* swatch = engine::GameObject::Create("Swatch", object);
  swatch->transform().SetLocalPosition({-250, 0, 0});
  // `i` indexes the colours unchecked, so the legend may have no more rows than PlaceColors has
  // entries.
  swatch->AddComponent<engine::UiImage>(engine::Vector2{24, 48}, PlaceColors()[static_cast<std::size_t>(i)])
      ->SetSortingOrder(kOrder + 2);
  row->rankText = TitleWidgets::Label(*object, "RankText", "", 32, {-180, 0, 0}, kOrder + 2, kInk);
  row->itemText = TitleWidgets::Label(*object, "ItemText", "", 32, {20, 0, 0}, kOrder + 2, kInk);
  // The mark starts as the equal sign; the three names below give the row its sprites for up, down
  // and equal.
  auto* mark = ui.Picture(*object, "RankImage", "online_rank_equal_mark", {220, 0, 0}, kOrder + 2);
  row->rankImage = mark->GetComponent<SpriteController>();
  row->upSprite = "online_rank_up_mark";
  row->downSprite = "online_rank_down_mark";
  row->equalSprite = "online_rank_equal_mark";
  return row;
}

}  // namespace

void OnlineChartSetup::BuildChart(engine::GameObject& root) {
  TitleWidgets ui("online");
  auto* chart = root.AddComponent<OnlineChart>();
  chart->RankingColor = PlaceColors();
  ui.Panel(root, "Panel", "online_layer_panel", {0, 0, 0}, {690, 1060}, kOrder);
  chart->pieChart = BuildPie(root);
  auto* legend = engine::GameObject::Create("Legend", &root);
  legend->transform().SetLocalPosition({0, -60, 0});
  // Rows must be added from the top down, because OnlineChart matches rankList[i] with group i and
  // delays each slide by its index.
  for (int i = 0; i < LEGEND_ROWS; ++i) chart->rankList.emplace_back(BuildRow(ui, *legend, i));
}

void OnlineChartSetup::Register(engine::Engine& engine) { engine.templates().Register(TEMPLATE_NAME, BuildChart); }
