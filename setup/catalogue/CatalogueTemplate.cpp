/*
 * Assembles the objects that the catalogue screens and their grid buttons work with, and stores
 * the finished parts in the component fields their code reads. BuildButtonFrame serves one cell,
 * BuildGridArea the surroundings, and both draw on the same gap and cell constants, so spacing,
 * backing panel and scroll bar move together. Sorting orders are offsets from kScreenOrder: cell
 * panel +1, stock fade +6, lock +8, highlight +10.
 */
#include "setup/catalogue/CatalogueTemplate.h"

namespace catalogue_template {
using namespace setup_ui;

// The covers stand nearer than the cell's model, so they dim it too.
constexpr float kCoverDepth = kModelDepth - 60.0f;

// Content belongs at orders +2 to +5, above the panel and below the covers. Both covers start
// hidden, so a fresh button counts as unlocked until its lock is set.
void BuildButtonFrame(engine::GameObject& root, CatalogueSelectBtn& button, const Art& art) {
  auto* frame = Panel(root, "Frame", art, "cell_panel", {0, 0, 0}, kCellSize, kScreenOrder + 1, kPaper);
  // The rectangle starts at a corner and is centred on the cell: {-90, -88, 180, 176}.
  frame->gameObject().AddComponent<engine::Button>()->SetHitRect(
      {-kCellSize.x / 2, -kCellSize.y / 2, kCellSize.x, kCellSize.y});
  button.frame = frame->gameObject().AddComponent<ButtonController>();
  auto* fade = Panel(root, "NoUseFade", art, "no_use_fade", {0, 0, kCoverDepth}, kCellSize, kScreenOrder + 6,
                     {0.3f, 0.3f, 0.3f, 0.55f});
  Label(fade->gameObject(), "Text", "残りなし", 28, {0, 0, 0}, kScreenOrder + 7, engine::Color::white());
  fade->gameObject().SetActive(false);
  button.noUseFade = &fade->gameObject();
  // One unit nearer and two orders higher than the stock fade, so the lock lies over it if both
  // show.
  auto* lock = Panel(root, "LockObjBack", art, "lock_back_fade", {0, 0, kCoverDepth - 1}, kCellSize, kScreenOrder + 8,
                     {0.15f, 0.15f, 0.2f, 0.6f});
  button.lockObj = Picture(lock->gameObject(), "LockObj", art, "lock_icon", {0, -62, 0}, kScreenOrder + 9);
  lock->gameObject().SetActive(false);
  button.lockObjBack = &lock->gameObject();
}

void BuildGridArea(engine::GameObject& screen, CatalogueSelectScreen& scene, const Art& art,
                   const std::string& buttonTemplate) {
  // The centre lies midway between the rows: with the top row at 20 and the bottom one at -170, y
  // is -75.
  Panel(screen, "GridBack", art, "grid_window_panel", {0, kGridTop - kGapY / 2, 10}, {720, 420}, kScreenOrder - 2,
        kPaper);
  // Starting one gap left of centre puts the first three columns at x -200, 0 and 200.
  auto* scroller = Node(screen, "ScrollManager", {-kGapX, kGridTop, 0});
  auto* anchor = Node(*scroller, "BtnCreateAnchor", {0, 0, 0});
  auto* scroll = scroller->AddComponent<ScrollManager>();
  scroll->scrollObj = anchor;
  scroll->scrollTypeHorizon = ScrollManager::SCROLL_TYPE::LEFT;
  scroll->scrollTourchArea = {110.0f, -300.0f, -175.0f, 575.0f};
  scene.scrollManager = scroll;
  scene.btnCreateAnchor = anchor;
  scene.selectBtnPref = buttonTemplate;
  // The grid code reads its spacing from the scene, so these must match the constants used for the
  // panel and bar here.
  scene.BUTTON_HORIZONTAL_GAP = kGapX;
  scene.BUTTON_VERTICAL_GAP = kGapY;
  // Eight units wider than the cell on each side. It waits hidden under the anchor until
  // PlaceFrame moves it to a button and shows it.
  auto* frame = Panel(*anchor, "SelectFrame", art, "select_frame", {0, 0, 0}, {196, 192}, kScreenOrder + 10, kAccent);
  frame->gameObject().SetActive(false);
  scene.selectFrame = &frame->gameObject();
  auto* bar = Panel(screen, "ScrollBar", art, "scroll_bar_panel", {0, kGridTop - kGapY - 110, 0}, {600, 14},
                    kScreenOrder, kGrey);
  scene.scrollBar = &bar->gameObject();
}

// The usable count sits 46 units below the owned count. Each caption and number hangs under its
// anchor, so hiding an anchor hides the pair.
Counts BuildCounts(engine::GameObject& parent, engine::Vector3 at) {
  Counts counts{};
  counts.haveAnchor = Node(parent, "HaveNumAnchor", at);
  Label(*counts.haveAnchor, "Caption", "所持数", 26, {-50, 0, 0}, kScreenOrder + 3);
  counts.haveText = Label(*counts.haveAnchor, "HaveNum", "0", 34, {40, 0, 0}, kScreenOrder + 3, kAccent);
  counts.canUseAnchor = Node(parent, "CanUseNumAnchor", at + engine::Vector3{0, -46, 0});
  Label(*counts.canUseAnchor, "Caption", "使用可能", 26, {-50, 0, 0}, kScreenOrder + 3);
  counts.canUseText = Label(*counts.canUseAnchor, "CanUseNum", "0", 34, {40, 0, 0}, kScreenOrder + 3, kGreen);
  return counts;
}

// The name has to equal the default of comingSoonPref, by which the grid asks for its filler.
void RegisterComingSoonTemplate(engine::Engine& engine) {
  engine.templates().Register("CatalogueComingSoon", [](engine::GameObject& root) {
    Art art = MakeArt("coming_soon", {});
    Panel(root, "Back", art, "coming_soon_panel", {0, 0, 0}, kCellSize, kScreenOrder + 1, kGrey);
    Picture(root, "Text", art, "text_coming_soon", {0, 0, -1}, kScreenOrder + 2);
  });
}
}  // namespace catalogue_template
