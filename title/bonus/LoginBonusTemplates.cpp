/*
 * Builds the widget trees for the login calendar and its reward pop-up, and registers three
 * builders under the template names LoginBonus defines. The main builder attaches LoginBonus to
 * the root first, because both helpers store the objects they create in its fields. Taps travel
 * back to that component through a captured Ref. Sorting orders are offsets from one base: the
 * calendar with its cell parts takes 600 to 606 and the pop-up 610 to 612, so the pop-up covers
 * the whole calendar.
 */
#include "title/bonus/LoginBonusTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/TextMesh.h"
#include "framework/widgets/ButtonController.h"
#include "title/bonus/LoginBonus.h"
#include "framework/widgets/TitleWidgets.h"

namespace {

// Above the title and its menu, below the message dialog.
constexpr int kOrder = 600;
constexpr float kPointCharacterSize = 0.36f;

// Creates the dimming cover directly under the root but everything else under ListDialog, so
// moving or hiding the dialog object leaves the cover alone.
void BuildCalendar(LoginBonus& bonus, engine::GameObject& root, const TitleWidgets& ui) {
  bonus.dialogBack = ui.Cover(root, "DialogBack", {0, 0, 0, 0.55f}, kOrder);
  auto* calendar = engine::GameObject::Create("ListDialog", &root);
  bonus.listDialog = calendar;
  ui.Panel(*calendar, "Panel", "login_calendar_panel", {0, 0, 0}, {640, 900}, kOrder + 1);
  auto* month = ui.Picture(*calendar, "Month", "login_1", {0, 360, 0}, kOrder + 2);
  bonus.monthSprite = month->GetComponent<engine::Sprite>();
  TitleWidgets::Label(*calendar, "Caption", "毎日ログインでポイントGET！", 28, {0, 290, 0}, kOrder + 2);
  auto* anchor = engine::GameObject::Create("CellBaseAnchor", calendar);
  // This is the same origin the frame loop below uses as literals; change both together, or the
  // frames drift away from the anchor.
  anchor->transform().SetLocalPosition({-224, 230, 0});
  bonus.cellBaseAnchor = anchor;
  bonus.cellParentObj = engine::GameObject::Create("Cells", calendar);
  for (int i = 0; i < LoginBonus::CELL_MAX_NUM; ++i) {
    // Cells run left to right in rows of five. For i = 7 the column is 7 % 5 = 2 and the row is 7
    // / 5 = 1, which puts the frame two intervals right of -224 and one interval, plus
    // POINT_OFFSET, below 230.
    float x = -224.0f + static_cast<float>(i % 5) * LoginBonus::CELL_INTERVAL;
    float y = 230.0f - static_cast<float>(i / 5) * LoginBonus::CELL_INTERVAL - LoginBonus::POINT_OFFSET;
    ui.Panel(*calendar, "CellFrame", "login_cell_frame", {x, y, 0}, {104, 104}, kOrder + 2);
  }
  // The button handler outlives this function, so it holds a Ref and tests it before the call
  // instead of keeping the raw reference.
  engine::Ref<LoginBonus> target(bonus);
  ui.Button(*calendar, "CloseButton", "btn_login_close", {0, -370, 0}, {300, 96}, kOrder + 3, [target] {
    if (target) target->CloseListDialog();
  });
  // Centred on the close button and slightly larger (320x110 over 300x96), one order above it. It
  // starts with alpha 0, so the button shows through unchanged.
  bonus.lockCloseFade = ui.Panel(*calendar, "LockCloseFade", "title_fade", {0, -370, 0}, {320, 110}, kOrder + 4);
  bonus.lockCloseFade->GetComponent<engine::SlicedSprite>()->SetColor({1, 1, 1, 0});
  // Shares the calendar's top order, one above the check marks at kOrder + 5, and stays inactive
  // until LoginBonus needs it.
  auto* effect = ui.Picture(*calendar, "CheckEffect", "login_effect_star", {0, 0, 0}, kOrder + 6);
  effect->SetActive(false);
  bonus.checkEffect = effect;
}

void BuildRewardPopUp(LoginBonus& bonus, engine::GameObject& root, const TitleWidgets& ui) {
  engine::Ref<LoginBonus> target(bonus);
  // One handler serves both the dimmed background and the OK button, so the two ways out behave
  // alike.
  auto closePopUp = [target] {
    if (target) target->ClickCloseGetPointDialog();
  };
  // A tap on the dimmed background closes the pop-up too: after a watched video it is the
  // only control left.
  auto* fade = ui.Button(root, "GetPointFade", "title_fade", {0, 0, 0}, {750, 1334}, kOrder + 10, closePopUp);
  // The button's texture is tinted to translucent black here, since the Button call takes no
  // colour.
  fade->gameObject().GetComponent<engine::SlicedSprite>()->SetColor({0, 0, 0, 0.45f});
  bonus.getPointFade = &fade->gameObject();
  auto* dialog = engine::GameObject::Create("GetPointDialog", &root);
  bonus.getPointDialog = dialog;
  ui.Panel(*dialog, "Frame", "login_reward_panel", {0, 0, 0}, {600, 560}, kOrder + 11);
  TitleWidgets::Label(*dialog, "Heading", "ログインボーナス", 40, {0, 210, 0}, kOrder + 12);
  bonus.getPointText = TitleWidgets::Label(*dialog, "GetPointText", "0P", 80, {0, 110, 0}, kOrder + 12,
                                           engine::Color::FromBytes(253, 120, 40));
  bonus.getPointInfo = TitleWidgets::Label(*dialog, "GetPointInfo", "ポイントを獲得しました！", 30, {0, 30, 0}, kOrder + 12);
  // The hint texts and the buttons are stored as game objects, not as their components, so that
  // each can be switched as a whole.
  bonus.videoAdInfoText = &TitleWidgets::Label(*dialog, "VideoAdInfo", "動画を見るとポイントが2倍！", 28, {0, -40, 0},
                                               kOrder + 12)->gameObject();
  bonus.videoAdInfoExText = &TitleWidgets::Label(*dialog, "VideoAdInfoEx", "（最後まで見てね）", 22, {0, -75, 0},
                                                 kOrder + 12)->gameObject();
  bonus.videoAdButton = &ui.Button(*dialog, "VideoAdButton", "btn_login_video", {0, -150, 0}, {420, 96}, kOrder + 12,
                                   [target] {
                                     if (target) target->ClickVideoAdButton();
                                   })->gameObject();
  bonus.getPointCloseBtn = &ui.Button(*dialog, "CloseButton", "btn_login_ok", {0, -250, 0}, {260, 84}, kOrder + 12,
                                      closePopUp)->gameObject();
}

void BuildLoginBonus(engine::GameObject& root) {
  TitleWidgets ui("login_bonus");
  auto* bonus = root.AddComponent<LoginBonus>();
  BuildCalendar(*bonus, root, ui);
  BuildRewardPopUp(*bonus, root, ui);
}

// Sets style and order but no text, which is left to whoever instantiates the template. Order
// kOrder + 3 puts it above the cell frames at kOrder + 2.
void BuildPointText(engine::GameObject& root) {
  auto* mesh = root.AddComponent<engine::TextMesh>();
  mesh->SetFontSize(40);
  mesh->SetCharacterSize(kPointCharacterSize);
  mesh->SetSortingOrder(kOrder + 3);
}

void BuildCheckMark(engine::GameObject& root) {
  TitleWidgets ui("login_bonus");
  // Drawn above the point text at kOrder + 3, so a mark laid on a cell covers its number.
  ui.Picture(root, "Mark", "login_check_mark", {0, 0, 0}, kOrder + 5);
}

}  // namespace

void RegisterLoginBonusTemplates(engine::Engine& engine) {
  engine.templates().Register(LoginBonus::TEMPLATE_NAME, BuildLoginBonus);
  engine.templates().Register(LoginBonus::POINT_TEXT_TEMPLATE, BuildPointText);
  engine.templates().Register(LoginBonus::CHECK_MARK_TEMPLATE, BuildCheckMark);
}
