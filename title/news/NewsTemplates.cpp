/*
 * Defines the announcement dialogs as templates: a table supplies the names and texts for release
 * and present dialogs, and one registration loop picks the builder by kind. The apology dialog has
 * its own builder and is registered separately. The builders start from the same frame, which
 * creates the dialog component and wires its background, body, light and return button, then add
 * their own content. The objects are left in the closed state that AnnouncementDialog::Open()
 * expects when the component starts.
 */
#include "title/news/NewsTemplates.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/sprite/RichLabel.h"
#include "title/news/ApologyDialog.h"
#include "title/news/PresentDialog.h"
#include "title/news/SmudgleCollaboDialog.h"
#include "framework/widgets/TitleWidgets.h"

namespace {

// Above the title's menu and the login bonus, below the message dialog.
constexpr int kOrder = 700;

// Selects the builder: RELEASE gets an app icon and a download button, PRESENT a gift picture and
// a store button.
enum class Kind { RELEASE, PRESENT };

// One table row. BuildPresent reads nothing but the gift text, which is why PRESENT rows carry app
// 0 and an empty appName.
struct NewsDialog {
  const char* templateName;
  Kind kind;
  int app;
  const char* appName;
  const char* gift;
};

// The template names must match those TitleAnnouncements instantiates. The gift strings are
// display text alone; the amounts granted live in that class, so both need changing together.
// WorrelReleaseDialog, for example, promises 7000P, which is granted there as 2000 plus 5000.
constexpr std::array<NewsDialog, 23> kDialogs = {{
    {"2022SummerDialog", Kind::PRESENT, 0, "", "夏の特別ユニフォームをプレゼント！"},
    {"FizzmotReleaseDialog", Kind::RELEASE, 43, "Fizzmot", "2000Pプレゼント！"},
    {"OrbiskReleaseDialog", Kind::RELEASE, 42, "Orbisk", "2000Pプレゼント！"},
    {"TernavelReleaseDialog", Kind::RELEASE, 48, "Ternavel", "2000Pプレゼント！"},
    {"OsprelReleaseDialog", Kind::RELEASE, 32, "Osprel", "2000Pプレゼント！"},
    {"VelmazReleaseDialog", Kind::RELEASE, 33, "Velmaz", "2000Pプレゼント！"},
    {"2021NewYearDialog", Kind::PRESENT, 0, "", "お年玉5000Pプレゼント！"},
    {"TrindleReleaseDialog", Kind::RELEASE, 34, "Trindle", "2000Pプレゼント！"},
    {"PindoraReleaseDialog", Kind::RELEASE, 35, "Pindora", "2000Pプレゼント！"},
    {"KestrumAndLumpetReleaseDialog", Kind::RELEASE, 36, "Kestrum", "4000Pプレゼント！"},
    {"FennickReleaseDialog", Kind::RELEASE, 39, "Fennick", "2000Pプレゼント！"},
    {"SebbinReleaseDialog", Kind::RELEASE, 40, "Sebbin", "2000Pプレゼント！"},
    {"HovracReleaseDialog", Kind::RELEASE, 41, "Hovrac", "2000Pプレゼント！"},
    {"LineReleaseDialog", Kind::RELEASE, 22, "LINEスタンプ", ""},
    {"GaltryReleaseDialog", Kind::RELEASE, 21, "Galtry", "2000Pプレゼント！"},
    {"PembloReleaseDialog", Kind::RELEASE, 24, "Pemblo", "2000Pプレゼント！"},
    {"TirrakReleaseDialog", Kind::RELEASE, 25, "Tirrak", "2000Pプレゼント！"},
    {"WorrelReleaseDialog", Kind::RELEASE, 26, "Worrel", "7000Pプレゼント！"},
    {"ZenthorReleaseDialog", Kind::RELEASE, 27, "Zenthor", "2000Pプレゼント！"},
    {"MollupReleaseDialog", Kind::RELEASE, 28, "Mollup", "2000Pプレゼント！"},
    {"DruvinReleaseDialog", Kind::RELEASE, 30, "Druvin", "2000Pプレゼント！"},
    {"YarnipReleaseDialog", Kind::RELEASE, 31, "Yarnip", "2000Pプレゼント！"},
    {"DL100000Dialog", Kind::PRESENT, 0, "", "10万DL記念ユニフォームと2000P！"},
}};

// Background, body, light and the return button, shared by the three kinds.
template <class T>
T* BuildFrame(engine::GameObject& root, const TitleWidgets& ui, const char* heading) {
  auto* dialog = root.AddComponent<T>();
  auto* back = ui.Cover(root, "BackGround", {0, 0, 0, 0}, kOrder);
  // Must start inactive: IsOpen() reads this state, and an active background would make the first
  // Open() return without showing anything.
  back->SetActive(false);
  dialog->backGround = back->GetComponent<SpriteController>();
  auto* body = engine::GameObject::Create("Dialog", &root);
  // Scaled to zero in x and y, the body is invisible although active, until Open() scales it up. z
  // stays 1 because the tween touches only the XY axes.
  body->transform().SetLocalScale({0, 0, 1});
  dialog->dialog = body;
  auto* light = ui.Panel(*body, "Light", "news_light_glow", {0, 40, 0}, {660, 760}, kOrder + 1);
  // Off until Open() switches it on. As a child of the body it also grows and shrinks with it.
  light->SetActive(false);
  dialog->directionalLight = light;
  ui.Panel(*body, "Panel", "news_dialog_panel", {0, 0, 0}, {620, 720}, kOrder + 2);
  TitleWidgets::Label(*body, "Heading", heading, 44, {0, 280, 0}, kOrder + 3);
  engine::Ref<T> target(*dialog);
  ui.Button(*body, "ReturnButton", "btn_news_close", {0, -290, 0}, {280, 90}, kOrder + 3, [target] {
    if (target) target->ClickReturnButton();
  });
  return dialog;
}

void BuildRelease(engine::GameObject& root, const NewsDialog& entry) {
  TitleWidgets ui("news");
  auto* dialog = BuildFrame<SmudgleCollaboDialog>(root, ui, "新作アプリ登場！");
  // Both values are read by PrepareOpen() when the dialog opens, so setting them after
  // AddComponent is early enough.
  dialog->releaseApp = entry.app;
  dialog->defaultAppName = entry.appName;
  engine::GameObject& body = *dialog->dialog;
  engine::Ref<SmudgleCollaboDialog> target(*dialog);
  // The icon is a second download button, and PrepareOpen() may replace its texture with the app's
  // own icon.
  dialog->icon = ui.Button(body, "Icon", "news_app_star_icon", {0, 110, 0}, {180, 180}, kOrder + 3, [target] {
    if (target) target->ClickDLApp();
  });
  // Both labels contain the placeholder that PrepareOpen() replaces. If the resolved name is
  // Orbisk, 「アプリ名」 becomes 「Orbisk」. A label left out of this list would keep the placeholder on
  // screen.
  dialog->appName.emplace_back(TitleWidgets::Label(body, "AppName", "「アプリ名」", 48, {0, -20, 0}, kOrder + 3));
  dialog->appName.emplace_back(
      TitleWidgets::Label(body, "AppDesc", "アプリ名で遊んでみてね！", 28, {0, -80, 0}, kOrder + 3));
  // Uses the same colour as the default appNameColor. An empty gift, as in the LINE row, gives an
  // empty label.
  TitleWidgets::Label(body, "Gift", entry.gift, 34, {0, -140, 0}, kOrder + 3, engine::Color::FromBytes(233, 84, 60));
  ui.Button(body, "DownloadButton", "btn_news_download", {0, -205, 0}, {360, 90}, kOrder + 3, [target] {
    if (target) target->ClickDLApp();
  });
}

void BuildPresent(engine::GameObject& root, const NewsDialog& entry) {
  TitleWidgets ui("news");
  auto* dialog = BuildFrame<PresentDialog>(root, ui, "プレゼント");
  engine::GameObject& body = *dialog->dialog;
  ui.Picture(body, "PresentIcon", "news_present_icon", {0, 110, 0}, kOrder + 3);
  TitleWidgets::Label(body, "Gift", entry.gift, 34, {0, -30, 0}, kOrder + 3, engine::Color::FromBytes(233, 84, 60));
  engine::Ref<PresentDialog> target(*dialog);
  ui.Button(body, "StoreButton", "btn_news_review", {0, -170, 0}, {360, 90}, kOrder + 3, [target] {
    if (target) target->ClickOpenStore();
  });
}

void BuildApology(engine::GameObject& root) {
  TitleWidgets ui("news");
  auto* dialog = BuildFrame<ApologyDialog>(root, ui, "お詫び");
  TitleWidgets::Label(*dialog->dialog, "Text", "ご迷惑をおかけして\n申し訳ございません。", 32, {0, 60, 0}, kOrder + 3);
}

}  // namespace

void RegisterNewsTemplates(engine::Engine& engine) {
  for (const NewsDialog& entry : kDialogs) {
    // Capturing the row by reference is sound because kDialogs has static storage and outlives the
    // registered builder. Capturing a loop copy this way would leave it dangling.
    engine.templates().Register(entry.templateName, [&entry](engine::GameObject& root) {
      if (entry.kind == Kind::RELEASE) {
        BuildRelease(root, entry);
      } else {
        BuildPresent(root, entry);
      }
    });
  }
  engine.templates().Register("ApologyDialog", BuildApology);
}
