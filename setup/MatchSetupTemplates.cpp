#include "setup/MatchSetupTemplates.h"

#include "engine/core/Engine.h"
#include "framework/core/CAC.h"
#include "setup/area/AreaSelectTemplate.h"
#include "setup/details/SchoolDetailsDialog.h"
#include "setup/details/SchoolDetailsDialogTemplate.h"
#include "setup/event/EventSelectTemplate.h"
#include "setup/select/SchoolEditSelectTemplate.h"
#include "setup/settings/GameSettingTemplate.h"

void RegisterMatchSetupTemplates(engine::Engine& engine) {
  engine::TemplateRegistry& templates = engine.templates();
  RegisterGameSettingTemplate(templates);
  RegisterEventSelectTemplate(templates);
  RegisterSchoolEditSelectTemplate(templates);
  RegisterSchoolDetailsDialogTemplate(templates);
  RegisterAreaSelectTemplates(templates);
  CAC::lookups().SDD = [] { return SchoolDetailsDialog::Instance(); };
}
