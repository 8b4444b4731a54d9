#include "backend/BackendSetup.h"

#include "backend/dialogs/AccessDialogTemplates.h"

void BackendSetup::Register(engine::Engine& engine) { AccessDialogTemplates::Register(engine); }

void BackendSetup::BuildResidents(engine::GameObject& sceneManagerObject) {
  AccessDialogTemplates::BuildAccessDialog(sceneManagerObject);
}
