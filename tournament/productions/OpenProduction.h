#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/sprite/TextRenderer.h"
#include "framework/effects/ParticleController.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "framework/widgets/SpriteController.h"

// The announcement of a tournament: the screen dims, the headline plate with the tournament's
// name and a ball fade in, the music stops, a celebration bursts, and a touch either moves on
// to the team-slot screen (the first visit of a cycle) or closes it and restarts the music.
// The screen sees its end by polling isPlay.
class OpenProduction : public engine::Component {
 public:
  static constexpr float TOURNAMENT_BGM_VOLUME = 0.375f;

  // The headline plate's picture for a level number (0 prefectural, 1 regional, 2 national).
  static std::string PlateName(int _tournamentTypeNo);

  void Play(float _delay, const std::string& _tournamentName, int _tournamentTypeNo, bool _firstTournament = false);
  bool IsPlay() const { return isPlay; }
  void Reset();

  void Awake() override;
  void OnEnable() override { Reset(); }

  // Scene data.
  engine::Ref<SpriteController> fade;
  engine::Ref<ParticleController> openEffect;
  engine::Ref<SlicedSpriteController> tournamentNameBack;
  engine::Ref<SpriteController> ballSprite;
  engine::Ref<engine::TextRenderer> tournamentNameText;

  bool isPlay = true;
  float headLineBackWidth = 0.0f;
  engine::Vector3 headLineBallDefPos;
  engine::Color colorTemp;

 private:
  void LayOut(const std::string& _tournamentName, int _tournamentTypeNo);
  engine::Routine ProductionRoutine(float _delay, bool _firstTournament);
  void Close();
};
