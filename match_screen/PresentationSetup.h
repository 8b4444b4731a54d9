#pragma once

namespace engine {
class TemplateRegistry;
}

// The presentation's templates: the pause and result panels and every banner and effect the
// match builds by name. Called from the match's registration.
class PresentationSetup {
 public:
  static void Register(engine::TemplateRegistry& templates);
};
