/*
 * Calls the registration function of each setup screen, then fills the hooks through which the
 * pause menu, the CAC shortcuts and the slot screen reach classes they do not name. The hooks look
 * up their target at each call, so neither the dialog nor the match has to exist when this runs.
 */
#include "setup/MatchSetupTemplates.h"

#include "engine/core/Engine.h"
#include "framework/core/CAC.h"
#include "match/team/MainCharacterManager.h"
#include "match_presentation/pause/PauseManager.h"
#include "setup/area/AreaSelectTemplate.h"
#include "setup/details/SchoolDetailsDialog.h"
#include "setup/details/SchoolDetailsDialogTemplate.h"
#include "setup/event/EventSelectTemplate.h"
#include "setup/event/RandomMatchTemplate.h"
#include "setup/select/GameWatchingMode.h"
#include "setup/select/SchoolEditSelectTemplate.h"
#include "setup/settings/GameSettingTemplate.h"

void RegisterMatchSetupTemplates(engine::Engine& engine) {
  engine::TemplateRegistry& templates = engine.templates();
  RegisterGameSettingTemplate(templates);
  RegisterEventSelectTemplate(templates);
  RegisterRandomMatchTemplate(templates);
  RegisterSchoolEditSelectTemplate(templates);
  RegisterSchoolDetailsDialogTemplate(templates);
  RegisterAreaSelectTemplates(templates);
  CAC::lookups().SDD = [] { return SchoolDetailsDialog::Instance(); };
  PauseManager::openSchoolDetailsHook = [](int _playerNo) {
    // Goes through the shortcut set just above; without a dialog the request is dropped.
    if (auto details = CAC::SDD()) details->OpenDialog(_playerNo);
  };
  // The slot screen's watching button sets the mode the match's team control plays by.
  GameWatchingMode::isGameWatchingModeHook = [] { return MainCharacterManager::IsGameWatchingMode(); };
  // Setter and getter both go to MainCharacterManager, so no second copy of the mode is kept here.
  GameWatchingMode::setGameWatchingModeHook = [](bool _flg) { MainCharacterManager::SetGameWatchingMode(_flg); };
}
