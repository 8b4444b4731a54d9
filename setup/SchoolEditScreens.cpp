/*
 * Registers the builders of the school editing screens under their scenes' load names, together
 * with the smaller templates for plates, buttons and the coming-soon notice, which have
 * registration functions of their own. Nothing is built here; the registry only receives the
 * builder functions.
 */
#include "setup/SchoolEditScreens.h"

#include <string>

#include "framework/screens/SceneManager.h"
#include "setup/ball/BallSelectTemplate.h"
#include "setup/catalogue/CatalogueTemplate.h"
#include "setup/edit/SchoolEditTemplate.h"
#include "setup/formation/FormationSelectTemplate.h"
#include "setup/item/ItemSelectTemplate.h"
#include "setup/uniform/UniformSelectTemplate.h"
#include "setup/position/PositionTypeCheckTemplate.h"
#include "setup/status/TeamStatusTemplate.h"

namespace {
void Register(engine::Engine& engine, SceneManager::SceneType scene, void (*build)(engine::GameObject&)) {
  // The enum value is the index into LOAD_SCENE_NAME, so the table and the enum must keep the same
  // order, or a screen is registered under another scene's name.
  engine.templates().Register(std::string(SceneManager::LOAD_SCENE_NAME[static_cast<int>(scene)]), build);
}
}  // namespace

void RegisterSchoolEditScreens(engine::Engine& engine) {
  using Scene = SceneManager::SceneType;
  RegisterCharacterDataPlateTemplate(engine);
  Register(engine, Scene::SCHOOL_EDIT, BuildSchoolEditTemplate);
  Register(engine, Scene::TEAM_STATUS, BuildTeamStatusTemplate);
  Register(engine, Scene::POSITION_TYPE_CHECK, BuildPositionTypeCheckTemplate);
  catalogue_template::RegisterComingSoonTemplate(engine);
  // Items, uniforms, formations and balls each come as a pair: a button template, then its screen.
  RegisterItemSelectBtnTemplate(engine);
  Register(engine, Scene::ITEM_SELECT, BuildItemSelectTemplate);
  RegisterUniformSelectBtnTemplate(engine);
  Register(engine, Scene::UNIFORM_SELECT, BuildUniformSelectTemplate);
  RegisterFormationSelectBtnTemplate(engine);
  Register(engine, Scene::FORMATION_SELECT, BuildFormationSelectTemplate);
  RegisterBallSelectBtnTemplate(engine);
  Register(engine, Scene::BALL_SELECT, BuildBallSelectTemplate);
}
