#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/sprite/TextRenderer.h"
#include "framework/effects/ParticleController.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "framework/widgets/SpriteController.h"
#include "tournament/fireworks/FireWorksManager.h"
#include "tournament/rewards/TournamentRewardDialog.h"

// The championship: the screen dims, the winning school's name fades in, fireworks rise (more
// kinds and faster at higher levels), a victory burst plays with fanfare and cheering and the
// guide girl congratulates. A touch opens the level's reward dialog; once it closes, the points
// gained are shown, the review prompt may ask, and a last touch fades it all out.
class VictoryProduction : public engine::Component {
 public:
  using TournamentType = GameSaveDataTournament::TournamentType;

  void Play(float _delay, const std::string& _tournamentName, std::function<void()> _OnFinishProduction);
  void SettingCreateFireworksType();
  float Fade(SpriteController* _element, float _alpha, float _time = -1.0f);
  float Fade(SlicedSpriteController* _element, float _alpha, float _time = -1.0f);
  float Fade(engine::TextRenderer* _element, float _alpha, float _time = -1.0f);

  // Scene data.
  engine::Ref<FireWorksManager> fireWorksManager;
  engine::Ref<SpriteController> fireWorksManagerFade;
  engine::Ref<ParticleController> victoryEffect;
  engine::Ref<SlicedSpriteController> victorySchoolNameBack;
  engine::Ref<engine::TextRenderer> victorySchoolName;
  engine::Ref<engine::GameObject> navigatorAnchor;
  engine::Ref<SpriteController> navigatorBack;
  engine::Ref<TournamentRewardDialog> tournamentRewardDialog;

  std::function<void()> OnFinishProduction;
  engine::Color colorTemp;

 private:
  engine::Routine ProductionRoutine(float _delay);
  void Prepare();
  void StartFireworks();
  void Congratulate();
  void Close();
  bool Touched() const;
  bool RewardDialogOpen() const;
};
