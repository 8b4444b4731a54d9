/*
 * Registers the match templates and look-ups, and builds the match screen's object tree when its
 * template is instantiated. Register only stores the builder, so no manager is created at that
 * point. BuildMainGame then adds the managers as children of the screen, each on an object of its
 * own, and finally hands their pointers to the scene component. The order matters where a later
 * step uses an object made by an earlier one.
 */
#include "match/screen/MatchSetup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/core/CAC.h"
#include "match/character/CharacterTemplate.h"
#include "match/field/CourtBuilder.h"
#include "match/field/CourtLayout.h"
#include "match/field/FieldManager.h"
#include "match/referee/MainGameManager.h"
#include "match/screen/Scene_MainGame.h"
#include "match/ball/BallManager.h"
#include "match/ball/BallTemplate.h"
#include "match/controller/ControllerManager.h"
#include "match/controller/ControllerPad.h"
#include "match/team/MainCharacterManager.h"
#include "match_presentation/pause/PauseManager.h"
#include "match_presentation/result/ResultManager.h"
#include "match_presentation/PresentationSetup.h"
#include "match_presentation/display/CharacterNameManager.h"
#include "match_presentation/display/GameUiManager.h"
#include "match_presentation/display/MatchDisplayTemplate.h"

namespace {

template <class T>
T* AddManager(engine::GameObject& screen, const char* name) {
  return engine::GameObject::Create(name, &screen)->AddComponent<T>();
}

void InstallLookups() {
  // Each look-up asks for the instance when it is called, not when it is installed, so
  // registration can come before the managers exist and a later match screen is found without
  // installing again.
  CAC::Lookups& lookups = CAC::lookups();
  lookups.FM = [] { return FieldManager::Instance(); };
  lookups.MGM = [] { return MainGameManager::Instance(); };
  lookups.BM = [] { return BallManager::Instance(); };
  lookups.CM = [] { return ControllerManager::Instance(); };
  lookups.MCM = [] { return MainCharacterManager::Instance(); };
  lookups.GUM = [] { return GameUiManager::Instance(); };
}

}  // namespace

void MatchSetup::BuildMainGame(engine::GameObject& screen) {
  auto* controller = AddManager<ControllerManager>(screen, "ControllerManager");
  ControllerPad::Build(*controller);
  auto* field = AddManager<FieldManager>(screen, "FieldManager");
  CourtBuilder::Build(field->gameObject(), *field, CourtLayout::Default());
  auto* ball = AddManager<BallManager>(screen, "BallManager");
  // The field's objAnchor is dereferenced here, so the field has to be created and its anchor set
  // before the ball is built.
  BallTemplate::Build(*field->objAnchor, BallTemplate::DEFAULT_LOOK, ball);
  auto* names = MatchDisplayTemplate::BuildNames(screen);
  auto* team = AddManager<MainCharacterManager>(screen, "MainCharacterManager");
  auto* referee = AddManager<MainGameManager>(screen, "MainGameManager");
  referee->effectAnchor = engine::GameObject::Create("EffectAnchor", &referee->gameObject());
  auto* display = MatchDisplayTemplate::BuildDisplay(screen);
  engine::GameObject* uiAnchor = engine::GameObject::Create("UIAnchor", &screen);
  // Last, so that its set-up finds every manager in place.
  auto* scene = screen.AddComponent<Scene_MainGame>();
  // These pointers are filled in after AddComponent has returned, so code that runs inside that
  // call cannot rely on them yet.
  scene->controllerManager = controller;
  scene->fieldManager = field;
  scene->ballManager = ball;
  scene->characterNameManager = names;
  scene->mainCharacterManager = team;
  scene->mainGameManager = referee;
  scene->gameUiManager = display;
  scene->uiAnchor = uiAnchor;
}

void MatchSetup::Register(engine::Engine& engine) {
  engine::TemplateRegistry& templates = engine.templates();
  templates.Register(Scene_MainGame::TEMPLATE_NAME, BuildMainGame);
  PresentationSetup::Register(templates);
  BallTemplate::Register(templates);
  CharacterTemplate::Register(templates);
  InstallLookups();
}
