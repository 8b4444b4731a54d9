/*
 * Hands the engine's template registry the GachaTemplate::Build function, uncalled here, under
 * Scene_Gacha's template name.
 */
#include "gacha/GachaSetup.h"

#include <string>

#include "engine/core/Engine.h"
#include "gacha/screen/GachaTemplate.h"
#include "gacha/screen/Scene_Gacha.h"

void GachaSetup::Register(engine::Engine& engine) {
  engine.templates().Register(std::string(Scene_Gacha::TEMPLATE_NAME), GachaTemplate::Build);
}
