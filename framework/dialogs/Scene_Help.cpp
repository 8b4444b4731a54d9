/*
 * Runs the paged help overlay from pop-in to closing and builds its object tree. ShowHelp pushes a
 * layer entry, selects the first page and starts the opening tweens; isDialogAnimation blocks taps
 * until OpenComplete clears it. Each page click then advances through SettingHelp until no page is
 * left, when CloseHelp shrinks the panel and CloseComplete hides the overlay, removes its layer
 * entry and runs the caller's action. BuildHelp makes the objects and wires their clicks, and
 * RegisterTemplate registers it by name.
 */
#include "framework/dialogs/Scene_Help.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/sprite/ArtLibrary.h"
#include "engine/sprite/Button.h"
#include "engine/tween/TweenSystem.h"
#include "framework/core/FrameworkHooks.h"
#include "framework/dialogs/HelpPageBook.h"
#include "framework/widgets/ButtonController.h"

namespace {

constexpr const char* kTag = "Scene_Help";
// Indexed by the value of HelpType, so the order must match the enumeration. The names are also
// matched against the types in the page file and form part of the preference keys: renaming one
// loses its pages and its "already shown" flag.
constexpr std::array<std::string_view, 5> kTypeNames = {"ALL", "PLAY_DESC", "MODE_DESC", "SCHOOL_EDIT_MODE", "END"};

struct PageLayout {
  engine::Vector3 page;
  engine::Vector3 frame;
  engine::Vector2 frameSize;
};

// Pages whose picture names end in "05" or "06" are drawn taller and need their own placing.
PageLayout LayoutFor(std::string_view pictureName) {
  // A name shorter than two characters is compared whole; size() - 2 would wrap around and make
  // substr throw.
  std::string_view tail = pictureName.size() >= 2 ? pictureName.substr(pictureName.size() - 2) : pictureName;
  if (tail == "05") return {{31, -32.5f, 0}, {22, -23, 0.1f}, {629, 1046}};
  if (tail == "06") return {{22, -54, 0}, {22, -54, 0.1f}, {629, 1120}};
  return {{-8, 0, 0}, {22, -23, 0.1f}, {629, 1046}};
}

// The tween may outlive the sprite, so both functions hold a Ref and test it: once the sprite is
// gone, reads give a clear colour and writes do nothing.
engine::ColorAccess BackdropColor(engine::SlicedSprite* sprite) {
  engine::Ref<engine::SlicedSprite> ref(sprite);
  return {[ref] { return ref ? ref->color() : engine::Color::clear(); },
          [ref](engine::Color c) {
            if (ref) ref->SetColor(c);
          }};
}

}  // namespace

const engine::Color Scene_Help::kCurrentDotColor{1.0f, 0.223f, 0.407f, 1.0f};

// A value outside the table, such as 7, gives "END"; a negative one becomes a huge index and ends
// the same way.
std::string_view Scene_Help::HelpTypeName(HelpType type) {
  auto index = static_cast<std::size_t>(type);
  return index < kTypeNames.size() ? kTypeNames[index] : std::string_view("END");
}

std::string Scene_Help::FirstHelpKey(HelpType type) { return std::string(PREF_FIRST_HELP) + std::string(HelpTypeName(type)); }

SceneManager::LayerClose Scene_Help::Handler() { return SceneManager::LayerClose(this, &Scene_Help::LayerEnd); }

// True during both animations as well, since the backdrop is switched off only in CloseComplete.
bool Scene_Help::IsOpen() const { return backGround && backGround->gameObject().activeSelf(); }

bool Scene_Help::IsActive() const {
  auto manager = SceneManager::Instance();
  // Handler needs a non-const pointer to bind, but the entry is only compared here.
  return manager && manager->GetNowLayerCloseCallBack() == const_cast<Scene_Help*>(this)->Handler();
}

void Scene_Help::OpenLayer() {
  if (auto manager = SceneManager::Instance()) manager->AddNowLayerCloseCallBack(Handler());
}

// Takes the stack down to this overlay's entry and puts the others back. With [A, own, B, C], own
// is 1 and B and C are saved; three closes leave [A], and pushing the two back gives [A, B, C].
void Scene_Help::PopOwnLayer() {
  auto manager = SceneManager::Instance();
  if (!manager) return;
  const auto& list = manager->GetLayerCloseList();
  // The list's size stands for "not found", in which case nothing is popped and other layers stay
  // untouched.
  std::size_t own = list.size();
  for (std::size_t i = list.size(); i-- > 0;) {
    if (list[i] == Handler()) {
      own = i;
      break;
    }
  }
  if (own == list.size()) return;
  // Entries pushed above the overlay's own keep their order.
  std::vector<SceneManager::LayerClose> above(list.begin() + static_cast<std::ptrdiff_t>(own) + 1, list.end());
  // The <= gives one pass more than there are saved entries, and that last pass removes the
  // overlay's own.
  for (std::size_t i = 0; i <= above.size(); ++i) manager->CloseComplete();
  for (auto& entry : above) manager->AddNowLayerCloseCallBack(std::move(entry));
}

// Returns a reference, so an index beyond helpList needs a lasting empty list rather than a
// temporary.
const std::vector<std::string>& Scene_Help::Pages() const {
  static const std::vector<std::string> kNone;
  auto index = static_cast<std::size_t>(nowhelpType);
  return index < helpList.size() ? helpList[index].tex : kNone;
}

void Scene_Help::ShowHelp(HelpType _type, std::function<void()> _closeCallBack, bool _firstPlay) {
  // A request made while the overlay is open is dropped together with its action; the help on
  // screen keeps its own.
  if (IsOpen()) {
    engine::Log::Write(kTag, "すでに開いている");
    return;
  }
  if (_firstPlay) {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    if (prefs.GetInt(FirstHelpKey(_type), 0) == 1) {
      engine::Log::Write(kTag, "初回ヘルプ表示ずみ");
      if (_closeCallBack) _closeCallBack();
      return;
    }
    prefs.SetInt(FirstHelpKey(_type), 1);
  }
  auto index = static_cast<std::size_t>(_type);
  if (index >= helpList.size() || helpList[index].tex.empty() || !backGround || !dialog) {
    // Nothing to show: the caller's action still runs once, as if the help had closed.
    engine::Log::Write(kTag, "ヘルプページがない: " + std::string(HelpTypeName(_type)));
    if (_closeCallBack) _closeCallBack();
    return;
  }
  // Pushed only after all the early returns, so a refused request leaves no entry on the layer
  // stack.
  OpenLayer();
  closeCallBack = std::move(_closeCallBack);
  helpType = _type;
  nowhelpType = _type;
  SettingHelp(true);

  isDialogAnimation = true;
  auto& tweens = engine::TweenSystem::Of(gameObject().engine());
  engine::GameObject& back = backGround->gameObject();
  // A fade still running on the backdrop would compete with the new one over the same colour.
  tweens.Stop(back);
  back.SetActive(true);
  engine::Color shown = backGround->color();
  shown.a = FADE_ALPHA;
  tweens.ColorTo(back, BackdropColor(backGround.get()), shown).Time(OPEN_TIME * 0.5f).IgnoreTimeScale();

  tweens.Stop(*dialog);
  // Only x and y are animated, so z has to be 1 from the start.
  dialog->transform().SetLocalScale({0, 0, 1});
  dialog->SetActive(true);
  engine::Ref<Scene_Help> self(this);
  tweens.ScaleTo(*dialog, {1, 1, 1}, engine::Axes::XY)
      .Time(OPEN_TIME)
      .Ease(engine::EaseType::easeOutBack)
      .IgnoreTimeScale()
      .OnComplete([self] {
        if (self) self->OpenComplete();
      });
  if (pageDotsObj) pageDotsObj->SetActive(helpType == HelpType::PLAY_DESC);
  engine::Log::Write(kTag, "ヘルプ表示");
}

// Returns false, leaving the page unchanged, when there is no next one: with six pages and
// nowPageNo 5, 5 + 1 >= 6. The first-page branch does not test for an empty set, so ShowHelp must
// have done so.
bool Scene_Help::SettingHelp(bool _init) {
  if (_init) {
    nowPageNo = 0;
  } else {
    if (nowPageNo + 1 >= static_cast<int>(Pages().size())) return false;
    ++nowPageNo;
  }
  ShowPage();
  return true;
}

void Scene_Help::ShowDirectPage(int _no) {
  // A dot beyond the current set has no page to show.
  if (_no < 0 || _no >= static_cast<int>(Pages().size())) return;
  nowPageNo = _no;
  ShowPage();
}

// Indexes the page list unchecked; SettingHelp and ShowDirectPage must leave nowPageNo within the
// current set.
void Scene_Help::ShowPage() {
  const std::string& name = Pages()[static_cast<std::size_t>(nowPageNo)];
  PageLayout layout = LayoutFor(name);
  if (help) {
    help->SetImage(engine::ArtLibrary::Default().Picture(name));
    help->transform().SetLocalPosition(layout.page);
  }
  for (std::size_t i = 0; i < pageDotSprite.size(); ++i) {
    if (pageDotSprite[i]) {
      pageDotSprite[i]->SetColor(static_cast<int>(i) == nowPageNo ? kCurrentDotColor : engine::Color::white());
    }
  }
  if (frame) {
    frame->transform().SetLocalPosition(layout.frame);
    frame->SetDimensions(layout.frameSize);
  }
}

void Scene_Help::OpenComplete() { isDialogAnimation = false; }

void Scene_Help::ClickHelp() {
  if (!CanTap()) return;
  CallHook(FrameworkHooks::Get().playButtonSound);
  if (!SettingHelp(false)) CloseHelp();
}

void Scene_Help::ClickPageDot(int _no) {
  if (!CanTap()) return;
  CallHook(FrameworkHooks::Get().playButtonSound);
  ShowDirectPage(_no);
}

// The back key passes through CloseHelp's CanTap test, so it has no effect during an animation.
void Scene_Help::LayerEnd(SceneManager::LayerCloseType) { CloseHelp(); }

void Scene_Help::CloseHelp() {
  if (!CanTap()) return;
  // From here CanTap is false, so a second tap or back key cannot start the closing again.
  isDialogAnimation = true;
  auto& tweens = engine::TweenSystem::Of(gameObject().engine());
  engine::GameObject& back = backGround->gameObject();
  tweens.Stop(back);
  engine::Color hidden = backGround->color();
  hidden.a = 0.0f;
  tweens.ColorTo(back, BackdropColor(backGround.get()), hidden).Time(OPEN_TIME).IgnoreTimeScale();

  tweens.Stop(*dialog);
  dialog->transform().SetLocalScale({1, 1, 1});
  engine::Ref<Scene_Help> self(this);
  tweens.ScaleTo(*dialog, {0, 0, 1}, engine::Axes::XY)
      .Time(OPEN_TIME)
      .Ease(engine::EaseType::easeInBack)
      .IgnoreTimeScale()
      .OnComplete([self] {
        if (self) self->CloseComplete();
      });
}

// Reached at the end of the closing tween and also directly through the helpCloseComplete hook,
// which skips the animation. A repeated call finds no layer entry and no action left, so the
// action is not run twice.
void Scene_Help::CloseComplete() {
  if (backGround) backGround->gameObject().SetActive(false);
  isDialogAnimation = false;
  // The overlay's own entry goes before the action runs, so an action that opens a dialog or
  // starts a screen change keeps the entry it pushes.
  PopOwnLayer();
  if (closeCallBack) {
    // Moved out and cleared before the call, because the action may call ShowHelp, which stores a
    // new one in the same member; clearing afterwards would erase it.
    auto action = std::move(closeCallBack);
    closeCallBack = nullptr;
    action();
  }
}

namespace {

constexpr int kDotCount = 6;
constexpr float kDotSpacing = 48.0f;
constexpr float kDotPixels = 28.0f;
// The overlay's base sorting order; the frame, page and dots take 201, 202 and 203, so each draws
// over the one before.
constexpr int kOverlayOrder = 200;

void BuildHelp(engine::GameObject& root) {
  const auto& sets = HelpPageBook::Default();
  HelpPageBook::RegisterArt(sets);
  auto* overlay = root.AddComponent<Scene_Help>();
  // One slot per type below END, so a HelpType value is directly the index; types without pages
  // keep an empty list.
  overlay->helpList.resize(static_cast<std::size_t>(Scene_Help::HelpType::END));
  for (const auto& set : sets) {
    for (std::size_t t = 0; t < overlay->helpList.size(); ++t) {
      // A set whose type matches no name is skipped without a message.
      if (Scene_Help::HelpTypeName(static_cast<Scene_Help::HelpType>(t)) != set.type) continue;
      for (const auto& page : set.pages) overlay->helpList[t].tex.push_back(page.name);
    }
  }
  root.transform().SetLocalPosition({0, 0, -50});
  auto collection = engine::SpriteCollection::FromArt("help", {"black", "help_frame"});

  auto* back = engine::GameObject::Create("BackGround", &root);
  auto* backSprite = back->AddComponent<engine::SlicedSprite>(collection);
  backSprite->SetSprite("black");
  backSprite->SetDimensions({1000, 1500});
  backSprite->SetColor({0, 0, 0, 0});
  backSprite->SetSortingOrder(kOverlayOrder);
  // The inactive backdrop is what makes IsOpen false at first; the panel is its child and is
  // hidden along with it.
  back->SetActive(false);
  overlay->backGround = backSprite;

  auto* dialog = engine::GameObject::Create("Dialog", back);
  dialog->transform().SetLocalPosition({0, 0, -1});
  dialog->transform().SetLocalScale({0, 0, 1});
  overlay->dialog = dialog;

  auto* frameObject = engine::GameObject::Create("Frame", dialog);
  auto* frame = frameObject->AddComponent<engine::SlicedSprite>(collection);
  frame->SetSprite("help_frame");
  frame->SetSortingOrder(kOverlayOrder + 1);
  overlay->frame = frame;

  auto* pageObject = engine::GameObject::Create("Help", dialog);
  auto* page = pageObject->AddComponent<engine::SpriteRenderer>();
  page->SetPixelsPerUnit(1.0f);
  page->SetSortingOrder(kOverlayOrder + 2);
  overlay->help = page;
  auto* pageButton = pageObject->AddComponent<engine::Button>();
  // Reaches 500 below the page's centre, at most to -554 for the lowest placed page, while the
  // dots' areas begin at -600 + 24 = -576, so the two do not overlap.
  pageButton->SetHitRect(engine::Rect(-300, -500, 600, 1000));
  engine::Ref<Scene_Help> self(overlay);
  pageObject->AddComponent<ButtonController>()->BindSceneClickEvent([self] {
    if (self) self->ClickHelp();
  });

  auto* dots = engine::GameObject::Create("PageDots", dialog);
  dots->transform().SetLocalPosition({22, -600, 0});
  overlay->pageDotsObj = dots;
  auto white = engine::ArtLibrary::Default().Picture("white");
  for (int i = 0; i < kDotCount; ++i) {
    auto* dotObject = engine::GameObject::Create("PageDot" + std::to_string(i), dots);
    // Centres the row on its parent: dot 0 lies at (0 - 2.5) * 48 = -120 and dot 5 at 120.
    dotObject->transform().SetLocalPosition({(i - (kDotCount - 1) * 0.5f) * kDotSpacing, 0, 0});
    auto* dot = dotObject->AddComponent<engine::SpriteRenderer>(white);
    // Makes the dot 28 units wide whatever the picture's width: 56 pixels at 2 pixels per unit is
    // 28.
    dot->SetPixelsPerUnit(static_cast<float>(white->width) / kDotPixels);
    dot->SetSortingOrder(kOverlayOrder + 3);
    overlay->pageDotSprite.push_back(dot);
    auto* dotButton = dotObject->AddComponent<engine::Button>();
    dotButton->SetHitRect(engine::Rect(-kDotSpacing * 0.5f, -kDotSpacing * 0.5f, kDotSpacing, kDotSpacing));
    // The index is captured by value, so each dot keeps its own number after the loop moves on.
    dotObject->AddComponent<ButtonController>()->BindSceneClickEvent([self, i] {
      if (self) self->ClickPageDot(i);
    });
  }
}

}  // namespace

void Scene_Help::RegisterTemplate(engine::Engine& engine) {
  engine.templates().Register("Scene_Help", BuildHelp);
  FrameworkHooks::Get().helpCloseComplete = [] {
    if (Scene_Help::HasInstance()) Scene_Help::Instance()->CloseComplete();
  };
}
