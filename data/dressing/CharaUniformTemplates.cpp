/*
 * Each registered builder makes a figure in the wanted outline style and then adds the
 * CharaUniform that can dress it.
 */
#include "data/dressing/CharaUniformTemplates.h"

#include <string>

#include "data/dressing/CharaFigure.h"
#include "data/dressing/CharaUniform.h"
#include "data/tables/ResourceName.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"

namespace {

void BuildModel(engine::GameObject& root, bool outline) {
  CharaFigure::Style style;
  style.outline = outline;
  CharaFigure::Build(root, style);
  // The root itself serves as root bone, so dressing reaches every part below it; left null, the
  // component's member calls would change nothing.
  root.AddComponent<CharaUniform>()->rootBone = &root.transform();
}

}  // namespace

void RegisterCharaUniformTemplates(engine::TemplateRegistry& templates) {
  templates.Register(std::string(ResourceName::CHARA_UNIFORM), [](engine::GameObject& o) { BuildModel(o, true); });
  templates.Register(std::string(ResourceName::CHARA_UNIFORM_NO_OUT_LINE),
                     [](engine::GameObject& o) { BuildModel(o, false); });
}
