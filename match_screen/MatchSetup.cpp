/*
 * Registers the match's templates by name and builds the match's object tree when one is asked
 * for. Instantiating "Scene_MainGame" runs BuildMainGame, which has BuildManagers create the
 * court, ball, display and managers under the screen, then adds the screen component and hands it
 * those managers. The wiring between managers comes later: when a screen is shown it calls
 * ConnectContext, which gathers them in one MatchContext and points them back at it. Until then
 * their context is not set from here.
 */
#include "match_screen/MatchSetup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/CAC.h"
#include "match/character/CharacterTemplate.h"
#include "match/field/CourtBuilder.h"
#include "match/field/CourtLayout.h"
#include "match/field/FieldManager.h"
#include "match/context/MatchContext.h"
#include "match/referee/MainGameManager.h"
#include "match/referee/TemplateBanners.h"
#include "match_screen/Scene_MainGame.h"
#include "match/ball/BallManager.h"
#include "match/controller/ControllerManager.h"
#include "match/controller/ControllerPad.h"
#include "match/team/MainCharacterManager.h"
#include "match_presentation/pause/PauseManager.h"
#include "match_presentation/result/ResultManager.h"
#include "match_screen/PresentationSetup.h"
#include "match_screen/TutorialTemplate.h"
#include "match_presentation/display/CharacterNameManager.h"
#include "match_presentation/display/GameUiManager.h"
#include "match_presentation/display/MatchDisplayTemplate.h"

namespace {

constexpr float kMatchBgmVolume = 0.75f;
// The players rest on the court in single contacts, which the solver settles in its first passes;
// it stops once no impulse changes by more than about 0.003 (a player's speed by about 0.0003 a step),
// far below anything a player sees, instead of running all ten passes every step.
constexpr float kMatchSolverResidual = 1e-5f;

// Each manager gets a child object of its own under the screen, so later parts can hang below it,
// as the court does below the field's object and the effect anchor below the referee's.
template <class T>
T* AddManager(engine::GameObject& screen, const char* name) {
  return engine::GameObject::Create(name, &screen)->AddComponent<T>();
}

// The look-ups ask Instance() at each call instead of keeping a pointer, because they are
// installed at registration, before this class has built any manager.
void InstallLookups() {
  CAC::Lookups& lookups = CAC::lookups();
  lookups.FM = [] { return FieldManager::Instance(); };
  lookups.MGM = [] { return MainGameManager::Instance(); };
  lookups.BM = [] { return BallManager::Instance(); };
  lookups.CM = [] { return ControllerManager::Instance(); };
  lookups.MCM = [] { return MainCharacterManager::Instance(); };
  lookups.GUM = [] { return GameUiManager::Instance(); };
}

}  // namespace

MatchSetup::Managers MatchSetup::BuildManagers(engine::GameObject& screen, BallTemplate::AddScript addBall) {
  Managers m;
  // Both settings belong to the physics world, not to the screen, so they reach whatever else is
  // simulated in it. With no current world the match is built without them.
  if (auto* world = engine::PhysicsWorld::Current()) {
    // Going by the constant's comment the limit is a squared impulse: the square root of 1e-5 is
    // about 0.0032. Allowing ten times the change would therefore take a hundred times the value.
    world->SetSolverResidualThreshold(kMatchSolverResidual);
    // Players spend nearly every step standing on the court or the desk.
    world->SetFlatGroundContacts(true);
  }
  m.controller = AddManager<ControllerManager>(screen, "ControllerManager");
  ControllerPad::Build(*m.controller);
  m.field = AddManager<FieldManager>(screen, "FieldManager");
  CourtBuilder::Build(m.field->gameObject(), *m.field, CourtLayout::Default());
  m.ball = AddManager<BallManager>(screen, "BallManager");
  // The ball hangs on the field's objAnchor, which is dereferenced unchecked, so the field and its
  // court have to be built first.
  BallTemplate::Build(*m.field->objAnchor, BallTemplate::DEFAULT_LOOK, m.ball, addBall);
  m.names = MatchDisplayTemplate::BuildNames(screen);
  m.team = AddManager<MainCharacterManager>(screen, "MainCharacterManager");
  m.referee = AddManager<MainGameManager>(screen, "MainGameManager");
  m.referee->effectAnchor = engine::GameObject::Create("EffectAnchor", &m.referee->gameObject());
  // The pause callback looks the screen component up at the click, since BuildMainGame adds it
  // only after this function returns. The Ref covers a screen that is gone by then; on a screen
  // without Scene_MainGame, such as the tutorial, the click does nothing.
  engine::Ref<engine::GameObject> screenRef(screen);
  m.display = MatchDisplayTemplate::BuildDisplay(screen, [screenRef] {
    if (!screenRef) return;
    if (auto* scene = screenRef->GetComponent<Scene_MainGame>()) scene->ClickPauseButton();
  });
  m.display->controllerObject = &m.controller->gameObject();
  m.uiAnchor = engine::GameObject::Create("UIAnchor", &screen);
  return m;
}

void MatchSetup::PlayMusic() {
  auto audio = AudioManager::Instance();
  // Showing the screen again calls this again; leaving early keeps the running track from starting
  // over.
  if (!audio || audio->IsBgmPlaying(AudioManager::BGM_INDEX::MAIN_GAME)) return;
  audio->BgmStop(AudioManager::BGM_INDEX::MAX_NUM, true);
  audio->BgmPlay(AudioManager::BGM_INDEX::MAIN_GAME, true, 0, kMatchBgmVolume, 1, 0);
}

// The caller's unique_ptr owns the banners while the context only borrows them, so both must live
// equally long. A second call destroys the former banners and replaces the borrowed pointer. The
// managers are pointed at the context last, once it is filled.
void MatchSetup::ConnectContext(const Managers& m, MatchContext& context, std::unique_ptr<MatchBanners>& banners) {
  context.controller = m.controller;
  context.field = m.field;
  context.ball = m.ball;
  context.team = m.team;
  context.referee = m.referee;
  context.display = m.display;
  context.names = m.names;
  banners = std::make_unique<TemplateBanners>(m.referee ? m.referee->effectAnchor : engine::Ref<engine::GameObject>{});
  context.banners = banners.get();
  PointManagersAt(m, &context);
}

void MatchSetup::PointManagersAt(const Managers& m, MatchContext* context) {
  // The lambda is generic because the managers have unrelated pointer types. Null managers are
  // skipped, so a partly filled set is accepted.
  auto point = [context](auto* manager) {
    if (manager) manager->context = context;
  };
  point(m.controller);
  point(m.field);
  point(m.ball);
  point(m.names);
  point(m.team);
  point(m.referee);
  point(m.display);
}

// The component is added before its references are placed, so code that runs inside AddComponent
// itself still finds them empty.
void MatchSetup::BuildMainGame(engine::GameObject& screen) {
  Managers m = BuildManagers(screen);
  // Last, so that its set-up finds every manager in place.
  PlaceManagers(*screen.AddComponent<Scene_MainGame>(), m);
}

void MatchSetup::Register(engine::Engine& engine) {
  engine::TemplateRegistry& templates = engine.templates();
  templates.Register(Scene_MainGame::TEMPLATE_NAME, BuildMainGame);
  PresentationSetup::Register(templates);
  TutorialTemplate::Register(templates);
  BallTemplate::Register(templates);
  CharacterTemplate::Register(templates);
  InstallLookups();
}
