#include "backend/BackendSetup.h"

#include "backend/CloudNetwork.h"
#include "backend/debug/NetworkTestTemplate.h"
#include "backend/dialogs/AccessDialogTemplates.h"
#include "match_presentation/result/ResultManager.h"

namespace {

// The online result screen sends its result through the one backend client.
void InstallBattleResultCall() {
  ResultManager::callBattleResult = [](int result, int myScore, int rivalScore, std::function<void(int)> done) {
    engine::Ref<CloudNetwork> network = CloudNetwork::Instance();
    if (!network) {
      done(static_cast<int>(RESULT::FALSE));
      return;
    }
    network->CallBattleResult(static_cast<BATTLE_RESULT>(result), myScore, rivalScore,
                              [done](ReturnData answer) { done(static_cast<int>(answer.result)); });
  };
}

}  // namespace

void BackendSetup::Register(engine::Engine& engine) {
  AccessDialogTemplates::Register(engine);
  InstallBattleResultCall();
#ifdef QUORVEL_DEBUG_TOOLS
  NetworkTestTemplate::Register(engine);
#endif
}

void BackendSetup::BuildResidents(engine::GameObject& sceneManagerObject) {
  AccessDialogTemplates::BuildAccessDialog(sceneManagerObject);
}
