/*
 * Enters the builders of the pause and result panels, banners and mini-game in the registry and
 * sets the field's stage decoration.
 */
#include "match_screen/PresentationSetup.h"

#include "engine/core/TemplateRegistry.h"
#include "match/field/FieldManager.h"
#include "match_screen/Scene_MainGame.h"
#include "match_presentation/ambience/StageAmbience.h"
#include "match_presentation/banners/BannerTemplates.h"
#include "match_presentation/minigame/MiniGameTemplate.h"
#include "match_presentation/pause/PauseTemplate.h"
#include "match_presentation/result/ResultTemplate.h"

void PresentationSetup::Register(engine::TemplateRegistry& templates) {
  // Scene_MainGame instantiates both panels by these same constants, which keeps the names in
  // step.
  templates.Register(Scene_MainGame::PAUSE_MANAGER, PauseTemplate::Build);
  templates.Register(Scene_MainGame::RESULT_MANAGER, ResultTemplate::Build);
  BannerTemplates::Register(templates);
  MiniGameTemplate::Register(templates);
  FieldManager::decorateStage = StageAmbience::Decorate;
}
