#pragma once
#include "engine/core/GameObject.h"
#include "match/character/CharacterScript.h"
#include "match/team/MainCharacterManager.h"

// The tutorial's player: the match's player, whose hits also tell the lesson driver how the
// practice went. While an automatic toss of a practice set-up flies, its first contact with the
// ball is absorbed.
class TutorialCharacter : public CharacterScript {
 public:
  static constexpr const char* TEMPLATE_NAME = MainCharacterManager::TUTORIAL_TEMPLATE_NAME;
  static constexpr float MOVE_OK_DISTANCE = 15.0f;

  static CharacterScript* AddTo(engine::GameObject& root) { return root.AddComponent<TutorialCharacter>(); }

  void Toss(bool _isNice = false) override;
  void Spike() override;
  void Attack(bool _isNice = false) override;
  void Block(bool _isNice = false, bool _isMiss = false) override;
  void MissTouch() override;
  void ContactBall(bool _isLate = false) override;

  void Show() { ShowCharacter(true); }
  void Hide() { ShowCharacter(false); }
  void AiTutorial() {}
};
