/*
 * Finds the catalogue managers by type in the running engine. Nothing is cached, so each call
 * searches again and follows a change of engine; callers must be ready for null.
 */
#include "setup/common/Catalogues.h"

#include "data/catalogue/BallListManager.h"
#include "data/catalogue/FormationListManager.h"
#include "data/catalogue/ItemListManager.h"
#include "data/catalogue/UniformListManager.h"
#include "engine/core/Engine.h"

namespace catalogues {
namespace {
template <class T>
T* Find() {
  engine::Engine* engine = engine::Engine::CurrentOrNull();
  return engine ? engine->FindObjectOfType<T>() : nullptr;
}
}  // namespace

ItemListManager* Items() { return Find<ItemListManager>(); }
FormationListManager* Formations() { return Find<FormationListManager>(); }
UniformListManager* Uniforms() { return Find<UniformListManager>(); }
BallListManager* Balls() { return Find<BallListManager>(); }
}  // namespace catalogues
