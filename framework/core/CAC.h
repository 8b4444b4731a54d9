#pragma once
#include <functional>

#include "engine/core/Ref.h"

class AudioManager;
class BallManager;
class BallScript;
class ControllerManager;
class CpuArtificialIntelligence;
class FieldManager;
class GameUiManager;
class MainCharacterManager;
class MainGameManager;
class MetaArtificialIntelligence;
class SchoolDetailsDialog;
class UniformListManager;

// Short names for the match's managers and a few shared services, read afresh on every use.
// Other subsystems own most of these types: each installs its look-up in `lookups()` when it
// registers (the data layer the uniform catalogue's, the match, presentation and setup
// subsystems theirs), and until then the shortcut yields none. The match shortcuts are meant for
// the screens that hold those managers.
class CAC {
 public:
  static engine::Ref<FieldManager> FM();
  static engine::Ref<GameUiManager> GUM();
  static engine::Ref<BallManager> BM();
  // The ball manager's ball.
  static engine::Ref<BallScript> Ball();
  static engine::Ref<MainGameManager> MGM();
  static engine::Ref<ControllerManager> CM();
  static engine::Ref<MainCharacterManager> MCM();
  // The main character manager's meta and CPU AI, which need not be scene components.
  static MetaArtificialIntelligence* MAI();
  static CpuArtificialIntelligence* CAI();
  static engine::Ref<AudioManager> AM();
  // The school details dialog through its own look-up, which builds it on first use.
  static engine::Ref<SchoolDetailsDialog> SDD();
  // The uniform catalogue.
  static engine::Ref<UniformListManager> ULM();

  struct Lookups {
    std::function<engine::Ref<FieldManager>()> FM;
    std::function<engine::Ref<GameUiManager>()> GUM;
    std::function<engine::Ref<BallManager>()> BM;
    std::function<engine::Ref<BallScript>()> Ball;
    std::function<engine::Ref<MainGameManager>()> MGM;
    std::function<engine::Ref<ControllerManager>()> CM;
    std::function<engine::Ref<MainCharacterManager>()> MCM;
    std::function<MetaArtificialIntelligence*()> MAI;
    std::function<CpuArtificialIntelligence*()> CAI;
    std::function<engine::Ref<SchoolDetailsDialog>()> SDD;
    std::function<engine::Ref<UniformListManager>()> ULM;
  };
  static Lookups& lookups();
  // Drops every installed look-up (tests start from a clean slate).
  static void ResetLookups();
};
