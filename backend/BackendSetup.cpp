/*
 * Passes both calls on to the access dialog templates; the network test template is registered
 * only when QUORVEL_DEBUG_TOOLS is defined.
 */
#include "backend/BackendSetup.h"

#include "backend/debug/NetworkTestTemplate.h"
#include "backend/dialogs/AccessDialogTemplates.h"

void BackendSetup::Register(engine::Engine& engine) {
  AccessDialogTemplates::Register(engine);
#ifdef QUORVEL_DEBUG_TOOLS
  NetworkTestTemplate::Register(engine);
#endif
}

void BackendSetup::BuildResidents(engine::GameObject& sceneManagerObject) {
  AccessDialogTemplates::BuildAccessDialog(sceneManagerObject);
}
