#pragma once

namespace engine {
class TemplateRegistry;
}

// Registers the dressed character models "CharaUniform" (drawn with an outline) and
// "CharaUniformNoOutLine": a figure whose CharaUniform dresses the whole rig.
void RegisterCharaUniformTemplates(engine::TemplateRegistry& templates);
