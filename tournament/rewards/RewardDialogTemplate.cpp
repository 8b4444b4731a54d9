/*
 * Builds the object tree of the reward dialog in code and hands the parts to a
 * TournamentRewardDialog component, which later picks pages by their position in the lists filled
 * here. Page makes one hidden page and adds its text fields to the dialog's lists; ModelPlaces
 * adds the anchors for the uniform models. The order in which pages and anchors are added is
 * therefore part of the contract with the dialog.
 */
#include "tournament/rewards/RewardDialogTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/sprite/RichLabel.h"
#include "framework/widgets/ButtonController.h"
#include "framework/widgets/SpriteController.h"
#include "framework/widgets/TitleWidgets.h"
#include "tournament/rewards/TournamentRewardDialog.h"

namespace {

// Above the productions and the guide, below the message dialog.
constexpr int kOrder = 900;
const engine::Color kInk = engine::Color::FromBytes(58, 42, 34);
const engine::Color kPoint = engine::Color::FromBytes(232, 92, 40);

// The two flags decide whether a page gets a points field and a national-wins field; their texts
// start empty and are filled by TournamentRewardDialog::Open.
struct PageText {
  const char* name;
  const char* title;
  const char* body;
  bool points;
  bool wins;
};

// Sprites stack upwards from kOrder: page 901, labels 902, return button 903 and its caption 904.
// The page is returned inactive, so nothing shows until the dialog turns it on.
engine::GameObject* Page(const TitleWidgets& ui, engine::GameObject& root, TournamentRewardDialog& dialog,
                         const PageText& text) {
  auto* page = ui.Panel(root, text.name, "reward_dialog_panel", {0, 40, 0}, {620, 720}, kOrder + 1);
  TitleWidgets::Label(*page, "Title", text.title, 44, {0, 290, 0}, kOrder + 2, kInk);
  TitleWidgets::Label(*page, "Body", text.body, 32, {0, 150, 0}, kOrder + 2, kInk);
  if (text.points) dialog.pointText.emplace_back(TitleWidgets::Label(*page, "Point", "", 72, {0, 10, 0}, kOrder + 2, kPoint));
  if (text.wins) {
    TitleWidgets::Label(*page, "WinsTitle", "全国優勝", 30, {-90, -100, 0}, kOrder + 2, kInk);
    dialog.tournamentVictoryNumText.emplace_back(
        TitleWidgets::Label(*page, "Wins", "", 44, {80, -100, 0}, kOrder + 2, kPoint));
  }
  // The button holds a Ref and tests it on each click, so a click after the dialog is gone does
  // nothing.
  engine::Ref<TournamentRewardDialog> target(dialog);
  ui.Button(*page, "ReturnBtn", "btn_reward_close", {0, -290, 0}, {260, 90}, kOrder + 3, [target] {
    if (target) target->ClickReturnButton();
  });
  TitleWidgets::Label(*page->FindChild("ReturnBtn"), "Label", "閉じる", 34, {0, 0, 0}, kOrder + 4);
  page->SetActive(false);
  return page;
}

// The places of the two tournament uniforms' models on a page.
void ModelPlaces(engine::GameObject& page, std::vector<engine::Ref<engine::GameObject>>& anchors, float y) {
  // Place 0 stands at x -130 and place 1 at x 130; the index is the row of the uniform table that
  // DressModels puts there.
  for (int i = 0; i < 2; ++i) {
    auto* anchor = engine::GameObject::Create("Model" + std::to_string(i), &page);
    anchor->transform().SetLocalPosition({i == 0 ? -130.0f : 130.0f, y, -10});
    anchors.emplace_back(*anchor);
  }
}

}  // namespace

void BuildTournamentRewardDialog(engine::GameObject& root) {
  TitleWidgets ui("tournament_reward");
  auto* dialog = root.AddComponent<TournamentRewardDialog>();
  // Background at 898 and light at 899 both lie below the pages at 901.
  auto* back = ui.Cover(root, "BackGround", {0, 0, 0, 0}, kOrder - 2);
  back->SetActive(false);
  dialog->backGround = back->GetComponent<SpriteController>();
  auto* light = ui.Picture(root, "Light", "white", {0, 40, 0}, kOrder - 1);
  light->transform().SetLocalScale({700.0f / 16.0f, 800.0f / 16.0f, 1});
  light->GetComponent<SpriteController>()->SetColor({1.0f, 0.95f, 0.7f, 0.18f});
  light->SetActive(false);
  dialog->light = light;

  // The order must match the index worked out in TournamentRewardDialog::Open: 2 for the result
  // form plus 1 for the national level, so the national result is page 3.
  const PageText firstPages[] = {
      {"HelpPage", "大会の優勝報酬", "優勝すると\nポイントがもらえる！", true, false},
      {"HelpNationalPage", "全国大会の優勝報酬", "優勝すると\nポイントと強化アイテムが\nもらえる！", true, true},
      {"ResultPage", "優勝おめでとう！", "優勝報酬を\n手に入れた！", true, false},
      {"ResultNationalPage", "全国大会優勝\nおめでとう！", "優勝報酬と強化アイテムを\n手に入れた！", true, true},
  };
  for (std::size_t i = 0; i < dialog->dialogList.size(); ++i) dialog->dialogList[i] = Page(ui, root, *dialog, firstPages[i]);

  TournamentRewardDialog::PageObj help;
  auto* uniforms = Page(ui, root, *dialog, {"HelpUniformPage", "大会ユニフォーム", "全国大会で5回・10回優勝すると\n大会ユニフォームがもらえる！", false, false});
  ModelPlaces(*uniforms, dialog->charaAnchors, -120.0f);
  help.page.emplace_back(*uniforms);
  TournamentRewardDialog::PageObj announce;
  for (int i = 0; i < 2; ++i) {
    auto* page = Page(ui, root, *dialog,
                      {i == 0 ? "UniformGetPage0" : "UniformGetPage1", "大会ユニフォーム", "新しいユニフォームを\n手に入れた！", false, true});
    // Both places are built on each page, but page i keeps place i alone. Page 0 thus shows its
    // model on the left and page 1 on the right, and charaAnchors2 stays in row order.
    std::vector<engine::Ref<engine::GameObject>> places;
    ModelPlaces(*page, places, -200.0f);
    dialog->charaAnchors2.push_back(places[static_cast<std::size_t>(i)]);
    places[static_cast<std::size_t>(1 - i)]->SetActive(false);
    announce.page.emplace_back(*page);
  }
  // ClickPageChange reads set 0 in help form and set 1 in result form.
  dialog->pageObjList = {help, announce};

  engine::Ref<TournamentRewardDialog> target(*dialog);
  auto* next = ui.Button(root, "PageChange", "btn_reward_next", {230, -250, 0}, {150, 80}, kOrder + 5, [target] {
    if (target) target->ClickPageChange();
  });
  TitleWidgets::Label(next->gameObject(), "Label", "次へ", 32, {0, 0, 0}, kOrder + 6);
  // Starts hidden; the dialog shows it when there is a further page to turn to.
  next->gameObject().SetActive(false);
  dialog->pageChange = &next->gameObject();
}
