/*
 * Builds the registration layer, its edit dialog and the pick lists as trees of scene objects, and
 * wires their presses to the handlers. BuildLayer copies the lobby reference from the screen and
 * leaves the new layer there; BuildEditableDialog then takes it up, so the order is lobby, layer,
 * dialog. The lists are not built with the screen: Register stores their builders under the
 * template names that BuildLayer gives to the form. Lambdas that outlive these functions hold Ref
 * handles, not references to locals.
 */
#include "online/profile/OnlineProfileSetup.h"

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/Button.h"
#include "engine/sprite/IntegerInputField.h"
#include "engine/sprite/InterfaceButton.h"
#include "engine/sprite/RecyclingListView.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/ScrollBar.h"
#include "engine/sprite/ScrollView.h"
#include "engine/sprite/TextMesh.h"
#include "framework/widgets/ButtonController.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "online/OnlineBuildParts.h"
#include "online/OnlineHelpDialog.h"
#include "online/Scene_Online.h"
#include "online/lobby/OnlineMain.h"
#include "online/profile/OnlineEditableDialog.h"
#include "online/profile/OnlineProfile.h"
#include "online/profile/InputCheck.h"
#include "online/profile/OnlineProfileUser.h"
#include "online/profile/lists/OnlineAchieveBase.h"
#include "online/profile/lists/OnlineAchieveList.h"
#include "online/profile/lists/OnlineProfileBase.h"
#include "online/profile/lists/OnlineProfileList.h"
#include "online/profile/lists/OnlineSetAchieveList.h"
#include "online/profile/lists/OnlineSetProfileList.h"
#include "framework/widgets/TitleWidgets.h"

namespace {

using online_build::Call;
using online_build::Inactive;
using online_build::Label;
using online_build::Mesh;

// Sorting orders that must keep their distance. The form's own parts use 110 to 113, the touch
// blocker sits at 249, just below the edit dialog at 250 to 252, and the lists take 260 to 263, so
// each group stands above those before it.
constexpr int kOrder = 110;
constexpr int kDialogOrder = 250;
constexpr float kPreviewScale = 52.0f;
constexpr int kListOrder = 260;
constexpr engine::Vector2 kButtonSize{220, 84};
constexpr engine::Vector2 kFieldSize{400, 76};
const engine::Color kBackdrop{0, 0, 0, 0.6f};
const engine::Color kWhite{1, 1, 1, 1};
// Pick-list rows: selected, other; title rows: open and chosen, open, locked.
const std::vector<engine::Color> kListColors{{1.0f, 0.85f, 0.3f, 1}, {1, 1, 1, 1}};
const std::vector<engine::Color> kAchieveColors{{1.0f, 0.85f, 0.3f, 1}, {1, 1, 1, 1}, {0.55f, 0.55f, 0.55f, 1}};

// The layer's buttons answer only while the screen holds the layer stack and nothing covers
// the form: the touch blocker, the edit dialog, an open list or the help.
std::function<void()> WhileFormFree(Scene_Online& screen, OnlineProfile& layer, std::function<void()> handler) {
  // The conditions are tested at each press, not when the button is built. The Ref handles are
  // checked first, so a press that comes after the screen or the layer is gone is ignored.
  engine::Ref<Scene_Online> owner(screen);
  engine::Ref<OnlineProfile> profile(layer);
  return [owner, profile, handler = std::move(handler)] {
    if (!owner || !profile || !owner->IsActive()) return;
    if (profile->touchBlock && profile->touchBlock->activeSelf()) return;
    if (owner->editableDialog && owner->editableDialog->IsShow()) return;
    const OnlineProfileUser* form = profile->profileUser.get();
    if (form && (form->profileList || form->achieveList)) return;
    handler();
  };
}

// A form button with an interactable state and a white label child.
engine::InterfaceButton* FormButton(const TitleWidgets& ui, engine::GameObject& parent, const std::string& name,
                                    engine::Vector3 at, const std::string& labelName, std::function<void()> handler) {
  auto* object = ui.Panel(parent, name, "online_form_field", at, kFieldSize, kOrder + 2);
  object->AddComponent<engine::Button>()->SetHitRect({-kFieldSize.x / 2, -kFieldSize.y / 2, kFieldSize.x, kFieldSize.y});
  auto* button = object->AddComponent<engine::InterfaceButton>();
  button->AddListener(std::move(handler));
  // Starts empty and is filled by the form. The child name matters, since the callers and
  // OnlineProfile::Interactable look labels up by it.
  Label(*object, labelName, "", 34, {0, 0, 0}, kOrder + 3, kWhite);
  return button;
}

// The caption text becomes part of the object's name, which keeps the names under one frame
// distinct. At x -270 it stands left of the fields, whose left edge is at 70 - 200 = -130.
void Caption(engine::GameObject& parent, const char* text, float y) {
  Label(parent, std::string("Caption") + text, text, 30, {-270, y, 0}, kOrder + 2);
}

void BuildUpperFrame(const TitleWidgets& ui, engine::GameObject& frame, Scene_Online& online, OnlineProfile& layer,
                     OnlineProfileUser& form) {
  auto* name = ui.Panel(frame, "SchoolName", "online_form_field", {0, 440, 0}, {560, 90}, kOrder + 1);
  layer.schoolName = name->GetComponent<SlicedSpriteController>();
  form.textName = Label(*name, "SchoolNameText", "", 40, {0, 0, 0}, kOrder + 2);
  // The name is a player's own text; without rich text, a tag typed into it is shown as plain
  // characters and cannot change the style.
  form.textName->SetRichText(false);
  auto* team = ui.Panel(frame, "TeamSelect", "online_form_field", {-120, 340, 0}, {300, 76}, kOrder + 1);
  layer.teamSelect = team->GetComponent<SlicedSpriteController>();
  auto* teamText = Mesh(*team, "Text", 30, {0, 0, 0}, kOrder + 2, kWhite);
  teamText->SetText("登録チーム");
  ui.Button(frame, "SelectSchoolBtn", "btn_online_school_select", {-120, 250, 0}, {250, 76}, kOrder + 2,
            WhileFormFree(online, layer, Call(layer, &OnlineProfile::ClickSelectSchoolButton)));
  ui.Button(frame, "EditSchoolBtn", "btn_online_school_edit", {160, 250, 0}, {250, 76}, kOrder + 2,
            WhileFormFree(online, layer, Call(layer, &OnlineProfile::ClickEditSchoolButton)));
  // Has the position and size of the team plate and a higher order, so it covers the plate when
  // shown. It starts hidden, and OnlineProfile::Interactable shows it while the week's edit lock
  // holds.
  auto* lock = Inactive(engine::GameObject::Create("ChangeButtonFrame", &frame));
  lock->transform().SetLocalPosition({-120, 340, 0});
  ui.Button(*lock, "ChangeBtn", "btn_online_change_lock", {0, 0, 0}, {300, 76}, kOrder + 3,
            WhileFormFree(online, layer, Call(layer, &OnlineProfile::ChangeBt)));
  layer.changeButtonFrame = lock;
  // The preview player stands beside the team's button, above the team buttons.
  form.charaAnchor = online_build::Anchor(frame, "CharaAnchor", {220, 287, 0}, kPreviewScale);
}

void BuildNoBattleSwitch(const TitleWidgets& ui, engine::GameObject& frame, Scene_Online& online,
                         OnlineProfile& layer, OnlineProfileUser& form) {
  auto* sw = ui.Button(frame, "NoBattleBtn", "underlay65", {70, -290, 0}, {420, 76}, kOrder + 2,
                       WhileFormFree(online, layer, Call(form, &OnlineProfileUser::ClickNoBattleButton)));
  form.noBattleButton = sw->gameObject().GetComponent<SlicedSpriteController>();
  form.noBattleTextSentence = Mesh(sw->gameObject(), "Sentence", 28, {-60, 0, 0}, kOrder + 3, kWhite);
  form.noBattleTextSentence->SetText("対戦を受ける");
  form.noBattleTextOnOff = Mesh(sw->gameObject(), "OnOff", 32, {140, 0, 0}, kOrder + 3, kWhite);
  form.noBattleOnMat = std::make_shared<engine::FontMaterial>(engine::FontMaterial{"NoBattleOn", kWhite});
  form.noBattleOffMat =
      std::make_shared<engine::FontMaterial>(engine::FontMaterial{"NoBattleOff", {0.3f, 0.3f, 0.3f, 1}});
}

void BuildForm(const TitleWidgets& ui, engine::GameObject& frame, Scene_Online& online, OnlineProfile& layer,
               OnlineProfileUser& form) {
  ui.Panel(frame, "FormPanel", "online_layer_panel", {0, -60, 0}, {690, 640}, kOrder);
  engine::Ref<OnlineProfileUser> f(form);
  // Each call makes a press handler for one fixed number: list takes 0 for the address, 1 for
  // tactics and 2 for the link between the titles; picker takes 0 or 1 for the first or second
  // title.
  auto list = [f](int index) { return [f, index] { if (f) f->ShowList(index); }; };
  auto picker = [f](int index) { return [f, index] { if (f) f->ShowAchieveList(index); }; };
  Caption(frame, "出身地", 200);
  layer.address = FormButton(ui, frame, "Address", {70, 200, 0}, "AddressText", WhileFormFree(online, layer, list(0)));
  // The child is used without a null check because FormButton has just made it; the two name
  // strings must stay equal.
  form.textAddress = layer.address->gameObject().FindChild("AddressText")->GetComponent<engine::TextRenderer>();
  Caption(frame, "創立年", 110);
  // The year is typed in place and opens no list, so it has no WhileFormFree test;
  // OnlineProfile::Interactable closes it through SetInteractable.
  auto* year = ui.Panel(frame, "SchoolFounding", "online_form_field", {70, 110, 0}, kFieldSize, kOrder + 2);
  year->AddComponent<engine::Button>()->SetHitRect({-kFieldSize.x / 2, -kFieldSize.y / 2, kFieldSize.x, kFieldSize.y});
  auto* field = year->AddComponent<engine::IntegerInputField>();
  field->characterLimit = 5;
  field->textComponent = Label(*year, "SchoolFoundingText", "", 34, {0, 0, 0}, kOrder + 3, kWhite);
  layer.schoolFounding = field;
  form.textfoundationDay = field;
  auto* check = year->AddComponent<InputCheck>();
  check->text = field;
  engine::Ref<InputCheck> filter(check);
  field->onValueChanged = [filter](const std::string&) {
    if (filter) filter->Check();
  };
  Caption(frame, "作戦", 20);
  layer.tactics = FormButton(ui, frame, "Tactics", {70, 20, 0}, "TacticsText", WhileFormFree(online, layer, list(1)));
  form.textTactics = layer.tactics->gameObject().FindChild("TacticsText")->GetComponent<engine::TextRenderer>();
  Caption(frame, "称号", -70);
  layer.achieve1 = FormButton(ui, frame, "Achieve1", {70, -70, 0}, "Achieve1Text", WhileFormFree(online, layer, picker(0)));
  form.textAchieve1 = layer.achieve1->gameObject().FindChild("Achieve1Text")->GetComponent<engine::TextRenderer>();
  layer.achieveLink =
      FormButton(ui, frame, "AchieveLink", {70, -140, 0}, "AchieveLinkText", WhileFormFree(online, layer, list(2)));
  form.textAchieveLink =
      layer.achieveLink->gameObject().FindChild("AchieveLinkText")->GetComponent<engine::TextRenderer>();
  layer.achieve2 = FormButton(ui, frame, "Achieve2", {70, -210, 0}, "Achieve2Text", WhileFormFree(online, layer, picker(1)));
  form.textAchieve2 = layer.achieve2->gameObject().FindChild("Achieve2Text")->GetComponent<engine::TextRenderer>();
  BuildNoBattleSwitch(ui, frame, online, layer, form);
}

void BuildButtonRow(const TitleWidgets& ui, engine::GameObject& frame, Scene_Online& online, OnlineProfile& layer) {
  // Buttons 220 wide with centres 230 apart leave gaps of 10. The delete button ends at -380 - 32
  // = -412, which is 16 above the row's upper edge at -470 + 42 = -428.
  ui.Button(frame, "ReturnBtn", "btn_online_return", {-230, -470, 0}, kButtonSize, kOrder + 2,
            WhileFormFree(online, layer, Call(layer, &OnlineProfile::ClickReturn)));
  ui.Button(frame, "EntryBtn", "btn_online_entry", {0, -470, 0}, kButtonSize, kOrder + 2,
            WhileFormFree(online, layer, Call(layer, &OnlineProfile::ClickEntry)));
  ui.Button(frame, "SelectBtn", "btn_online_racket", {230, -470, 0}, kButtonSize, kOrder + 2,
            WhileFormFree(online, layer, Call(layer, &OnlineProfile::ClickSelect)));
  ui.Button(frame, "DeleteBtn", "btn_online_delete", {260, -380, 0}, {160, 64}, kOrder + 2,
            WhileFormFree(online, layer, Call(layer, &OnlineProfile::ClickDelete)));
}

// ---- the lists

engine::GameObject* Window(const TitleWidgets& ui, engine::GameObject& root, engine::Vector2 size) {
  // Content belongs under Body, which the list builders find by name; a child put directly on the
  // window would be squeezed when it opens.
  auto* window = Inactive(engine::GameObject::Create("Window", &root));
  // The window opens to half its x scale: its content is laid out twice as wide.
  auto* body = engine::GameObject::Create("Body", window);
  // The two scales cancel: with the window at 0.5 and Body at 1 / 0.5 = 2, a panel 620 wide is
  // drawn 620 wide.
  body->transform().SetLocalScale({1.0f / OnlineProfileList::OPEN_SCALE_X, 1, 1});
  ui.Panel(*body, "Panel", "online_dialog_panel", {0, 0, 0}, size, kListOrder + 1);
  return window;
}

struct ScrollParts {
  engine::ScrollView* view;
  engine::RecyclingListView* list;
  engine::GameObject* content;
};

ScrollParts ScrollArea(const TitleWidgets& ui, engine::GameObject& parent, const std::string& name, float top,
                       engine::RecyclingListView::RowBuilder rows) {
  // The area's origin is the upper edge of the view, so everything hangs below it: the viewport
  // runs from -VIEW_HEIGHT to 0, and from -280 to 280 across. The scroll bar, 12 wide at x 290,
  // starts at 284 and stays clear of it.
  auto* area = engine::GameObject::Create(name, &parent);
  area->transform().SetLocalPosition({0, top, 0});
  auto* view = area->AddComponent<engine::ScrollView>();
  view->viewport = {-280, -OnlineAchieveList::VIEW_HEIGHT, 560, OnlineAchieveList::VIEW_HEIGHT};
  view->contentTop = 0.0f;
  auto* content = engine::GameObject::Create("Content", area);
  view->content = content;
  auto* bar = ui.Panel(*area, "ScrollBar", "online_form_field", {290, -OnlineAchieveList::VIEW_HEIGHT / 2, 0},
                       {12, OnlineAchieveList::VIEW_HEIGHT}, kListOrder + 2);
  auto* scrollBar = bar->AddComponent<engine::ScrollBar>();
  scrollBar->trackLength = OnlineAchieveList::VIEW_HEIGHT;
  scrollBar->handle = ui.Panel(*bar, "Handle", "online_list_tab", {0, 0, 0}, {12, OnlineAchieveList::VIEW_HEIGHT},
                               kListOrder + 3);
  view->verticalScrollbar = scrollBar;
  auto* list = area->AddComponent<engine::RecyclingListView>();
  list->scrollView = view;
  list->rowSize = OnlineProfileSetup::ROW_SIZE;
  // The list keeps this builder and makes rows with it later, so it must not depend on locals of
  // the function that passed it.
  list->rowBuilder = std::move(rows);
  return {view, list, content};
}

engine::GameObject* RowFrame(const TitleWidgets& ui, engine::GameObject& parent, float height) {
  // The panel is 8 lower than the row pitch, which leaves a gap between rows: a pitch of 95 gives
  // a panel of 87 and a hit area from -43.5 to 43.5, so a press in the gap hits no row.
  auto* row = ui.Panel(parent, "Row", "online_list_row", {0, 0, 0}, {540, height - 8}, kListOrder + 2);
  row->AddComponent<engine::Button>()->SetHitRect({-270, -(height - 8) / 2, 540, height - 8});
  return row;
}

}  // namespace

void OnlineProfileSetup::BuildLayer(const TitleWidgets& ui, engine::GameObject& screen, Scene_Online& online) {
  auto* object = engine::GameObject::Create("OnlineProfile", &screen);
  auto* layer = object->AddComponent<OnlineProfile>();
  layer->sceneOnline = online;
  layer->onlineMain = online.onlineMain;
  auto* frame = Inactive(engine::GameObject::Create("Frame", object));
  layer->Frame = frame;
  auto* form = engine::GameObject::Create("ProfileUser", frame)->AddComponent<OnlineProfileUser>();
  form->onlineProfile = layer;
  form->sceneOnline = online;
  // Names, not objects: the lists come from the templates that Register stores, so both places
  // have to use the same constants.
  form->onlineProfileList = PROFILE_LIST_TEMPLATE;
  form->tacticsList = TACTICS_LIST_TEMPLATE;
  form->onlineAchieveList = ACHIEVE_LIST_TEMPLATE;
  layer->profileUser = form;
  // Both references name the same form; OnlineProfile fills it through profileUser and reads the
  // text error through sceneProfileUser.
  layer->sceneProfileUser = form;
  auto* eraser = engine::GameObject::Create("EraserFrame", frame);
  auto* profile = engine::GameObject::Create("ProfileFrame", frame);
  auto* buttons = engine::GameObject::Create("ButtonFrame", frame);
  layer->eraserFrame = eraser;
  layer->profileFrame = profile;
  layer->buttonFrame = buttons;
  BuildUpperFrame(ui, *eraser, online, *layer, *form);
  BuildForm(ui, *profile, online, *layer, *form);
  BuildButtonRow(ui, *buttons, online, *layer);
  auto* lists = engine::GameObject::Create("ListParent", frame);
  form->listParent = lists;
  // Fully transparent, so it dims nothing; WhileFormFree ignores presses while it is active.
  // OnlineProfile turns it on during requests and when the layer slides out.
  layer->touchBlock = Inactive(ui.Cover(*frame, "TouchBlock", {0, 0, 0, 0}, kDialogOrder - 1));
  online.onlineProfile = layer;
}

void OnlineProfileSetup::BuildEditableDialog(const TitleWidgets& ui, engine::GameObject& screen, Scene_Online& online) {
  auto* object = engine::GameObject::Create("OnlineEditableDialog", &screen);
  auto* dialog = object->AddComponent<OnlineEditableDialog>();
  dialog->onlineProfile = online.onlineProfile;
  // The backdrop is a sibling of the pages, not their parent. That lets it stay up while one
  // delete question is swapped for the next.
  dialog->Frame = ui.Cover(*object, "Frame", kBackdrop, kDialogOrder);
  using Dialog = OnlineEditableDialog;
  // Indexed by DIALOG_TYPE. The first two have no picture because they show a date, which the
  // dialog writes into check_text and no_text as live text.
  const char* pictures[Dialog::DIALOG_NUM] = {nullptr, nullptr, "text_online_edit_text", "text_online_edit_delete",
                                              "text_online_edit_delete_check", "text_online_edit_first_check"};
  for (int i = 0; i < Dialog::DIALOG_NUM; ++i) {
    auto* page = ui.Panel(*object, "Page" + std::to_string(i), "online_dialog_panel", {0, 0, 0}, {620, 460},
                          kDialogOrder + 1);
    dialog->dialog[i] = page;
    if (pictures[i]) ui.Picture(*page, "Text", pictures[i], {0, 60, 0}, kDialogOrder + 2);
  }
  dialog->check_text = Label(*dialog->dialog[0], "Text", "", 34, {0, 60, 0}, kDialogOrder + 2);
  dialog->no_text = Label(*dialog->dialog[1], "Text", "", 34, {0, 60, 0}, kDialogOrder + 2);
  // Pages 0 to 2 only inform and have one button. In the questions below, No shares ClickHide with
  // it, so refusing and closing are the same step.
  for (int i : {0, 1, 2}) {
    ui.Button(*dialog->dialog[i], "CloseBtn", "btn_online_close", {0, -150, 0}, kButtonSize, kDialogOrder + 2,
              Call(*dialog, &Dialog::ClickHide));
  }
  auto confirm = [&](int page, void (Dialog::*ok)()) {
    ui.Button(*dialog->dialog[page], "OkBtn", "btn_online_ok", {-130, -150, 0}, kButtonSize, kDialogOrder + 2,
              Call(*dialog, ok));
    ui.Button(*dialog->dialog[page], "NoBtn", "btn_online_no", {130, -150, 0}, kButtonSize, kDialogOrder + 2,
              Call(*dialog, &Dialog::ClickHide));
  };
  // 3 is the first delete question, whose OK leads on to 4; 5 is the entry confirmation, whose OK
  // sends the form.
  confirm(3, &Dialog::ClickDeleteOk);
  confirm(4, &Dialog::ClickDeleteCheckOk);
  confirm(5, &Dialog::ClickOk);
  online.editableDialog = dialog;
}

// Register uses this for two templates, so nothing here may depend on which of them is being
// opened; the title and the row names are built empty and filled later.
void OnlineProfileSetup::BuildProfileList(engine::GameObject& root) {
  TitleWidgets ui("online");
  auto* list = root.AddComponent<OnlineProfileList>();
  list->ProfileColor = kListColors;
  list->Frame = Inactive(ui.Cover(root, "Frame", kBackdrop, kListOrder));
  auto* window = Window(ui, root, {620, 640});
  list->dialog = window;
  engine::GameObject* body = window->FindChild("Body");
  list->titleText = Label(*body, "Title", "", 36, {0, 260, 0}, kListOrder + 2);
  engine::Ref<OnlineProfileList> owner(*list);
  // Captures by value, since rows can be built after this function has returned and its local ui
  // and owner are gone.
  auto rows = [ui, owner](engine::GameObject& parent) {
    auto* row = RowFrame(ui, parent, ROW_SIZE);
    auto* base = row->AddComponent<OnlineProfileBase>();
    base->onlineProfileList = owner;
    base->imageFrame = row->GetComponent<SlicedSpriteController>();
    base->nameText = Label(*row, "Name", "", 34, {0, 0, 0}, kListOrder + 3);
    row->AddComponent<ButtonController>()->BindSceneClickEvent(Call(*base, &OnlineProfileBase::Click));
    return row;
  };
  ScrollParts parts = ScrollArea(ui, *body, "Scroll", 210, rows);
  // The provider sits on the content object and is tied in both directions: it knows view, list
  // and owner, and the list reaches its SetUp through onSetup.
  auto* provider = parts.content->AddComponent<OnlineSetProfileList>();
  provider->scrollRect = parts.view;
  provider->listView = parts.list;
  provider->onlineProfileList = list;
  parts.list->onSetup = Call(*provider, &OnlineSetProfileList::SetUp);
  list->profileList = provider;
  ui.Button(*body, "CloseBtn", "btn_online_close", {0, -260, 0}, kButtonSize, kListOrder + 2,
            Call(*list, &OnlineProfileList::Hide));
}

void OnlineProfileSetup::BuildAchieveList(engine::GameObject& root) {
  TitleWidgets ui("online");
  auto* picker = root.AddComponent<OnlineAchieveList>();
  picker->ProfileColor = kAchieveColors;
  picker->Frame = Inactive(ui.Cover(root, "Frame", kBackdrop, kListOrder));
  auto* window = Window(ui, root, {660, 760});
  picker->dialog = window;
  engine::GameObject* body = window->FindChild("Body");
  picker->titleText = Label(*body, "Title", "", 36, {0, 330, 0}, kListOrder + 2);
  engine::Ref<OnlineAchieveList> owner(*picker);
  auto rows = [ui, owner](engine::GameObject& parent) {
    auto* row = RowFrame(ui, parent, ROW_SIZE);
    auto* base = row->AddComponent<OnlineAchieveBase>();
    base->onlineAchieveList = owner;
    base->imageFrame = row->GetComponent<SlicedSpriteController>();
    base->nameText = Label(*row, "Name", "", 32, {-90, 14, 0}, kListOrder + 3);
    base->requireText = Label(*row, "Require", "", 20, {-40, -22, 0}, kListOrder + 3);
    base->newText = Label(*row, "New", "", 24, {220, 14, 0}, kListOrder + 3, {0.9f, 0.2f, 0.2f, 1});
    row->AddComponent<ButtonController>()->BindSceneClickEvent(Call(*base, &OnlineAchieveBase::Click));
    return row;
  };
  // Each round builds one tab with its own scroll area and provider and stores them at the same
  // index t, so the picker's arrays must stay parallel.
  for (int t = 0; t < OnlineAchieveList::TAG_NUM; ++t) {
    // Tabs are 92 wide at steps of 100, so t = 0 lies at -250 and t = 1 at -150, with 8 between
    // them.
    const float x = -250.0f + 100.0f * static_cast<float>(t);
    auto* tab = ui.Button(*body, "Tag" + std::to_string(t), "online_list_tab", {x, 0, 0}, {92, 60}, kListOrder + 2,
                          [owner, t] { if (owner) owner->ChangeTag(t); });
    auto* tabHolder = engine::GameObject::Create("TagAnchor" + std::to_string(t), body);
    tabHolder->transform().SetLocalPosition({0, 250, 0});
    tab->gameObject().SetParent(tabHolder, false);
    tab->gameObject().transform().SetLocalPosition({x, 0, 0});
    Label(tab->gameObject(), "Name", std::to_string(t + 1), 28, {0, 0, 0}, kListOrder + 3, kWhite);
    picker->tagObject[t] = &tab->gameObject();
    picker->tagNewList[t] = Label(tab->gameObject(), "New", "", 20, {0, 34, 0}, kListOrder + 3, {0.9f, 0.2f, 0.2f, 1});
    ScrollParts parts = ScrollArea(ui, *body, "Scroll" + std::to_string(t), 0, rows);
    // The opening scroll (r + 1) × 95 + 75 brings row r to the top of this viewport.
    constexpr float kTop = OnlineAchieveList::SCROLL_TOP + OnlineAchieveList::ROW_SIZE;
    // ScrollArea laid everything out for an upper edge at 0. With the 75 and 95 of that formula
    // kTop is 170, which is also the opening scroll for row 0; viewport, content top, content and
    // scroll bar all move up by it and must stay in step.
    parts.view->viewport.y = kTop - OnlineAchieveList::VIEW_HEIGHT;
    parts.view->contentTop = kTop;
    parts.content->transform().SetLocalPosition({0, kTop, 0});
    parts.view->verticalScrollbar->transform().SetLocalPosition({290, kTop - OnlineAchieveList::VIEW_HEIGHT / 2, 0});
    auto* provider = parts.content->AddComponent<OnlineSetAchieveList>();
    provider->scrollRect = parts.view;
    provider->listView = parts.list;
    provider->onlineAchieveList = picker;
    parts.list->onSetup = Call(*provider, &OnlineSetAchieveList::SetUp);
    picker->achieveList[t] = provider;
    picker->scroll[t] = parts.view;
    picker->tagList[t] = &parts.view->gameObject();
  }
  ui.Button(*body, "CloseBtn", "btn_online_close", {0, -330, 0}, kButtonSize, kListOrder + 2,
            Call(*picker, &OnlineAchieveList::Hide));
}

// Has to run before the form opens a list. Only the builder functions are stored here; the profile
// and tactics names share one builder but stay separate templates.
void OnlineProfileSetup::Register(engine::Engine& engine) {
  engine.templates().Register(PROFILE_LIST_TEMPLATE, BuildProfileList);
  engine.templates().Register(TACTICS_LIST_TEMPLATE, BuildProfileList);
  engine.templates().Register(ACHIEVE_LIST_TEMPLATE, BuildAchieveList);
}
