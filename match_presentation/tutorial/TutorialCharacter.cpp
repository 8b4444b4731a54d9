/*
 * Hits first run the match's own player code; the manager's wait flags then decide whether the hit
 * passes or fails the practice under way. ContactBall alone may skip the match code, for one
 * contact during the automatic toss. Without a manager no verdict is given.
 */
#include "match_presentation/tutorial/TutorialCharacter.h"

#include "match/context/MatchContext.h"
#include "match/context/MatchTeamControl.h"
#include "match_presentation/tutorial/TutorialManager.h"

namespace {

using ShootType = TutorialManager::ShootType;

TutorialManager* Tutorial() { return TutorialManager::Instance().get(); }

int TouchCount(const MatchContext* context) { return context && context->team ? context->team->BallTouchCnt() : 0; }

void Success() {
  if (TutorialManager* t = Tutorial()) t->CallNextTutorial(1);
}

void Failure() {
  if (TutorialManager* t = Tutorial()) t->CheckActionReset(0);
}

void Report(ShootType type) {
  if (TutorialManager* t = Tutorial()) t->SetShootType(type);
}

}  // namespace

void TutorialCharacter::Toss(bool _isNice) {
  CharacterScript::Toss(_isNice);
  if (TutorialManager* t = Tutorial()) {
    // One counted touch gives no verdict. Two pass here, but fail in spike practice, where the
    // ball had to be spiked instead.
    if (t->IsWaitRecieveAndToss() && TouchCount(context) >= 2) Success();
    if (t->IsWaitSpike() && TouchCount(context) >= 2) Failure();
    // Side 1 tosses as part of the block set-up, so only a toss by side 0 fails.
    if (t->IsWaitBlock() && teamNo == 0) Failure();
  }
  Report(ShootType::TOSS);
}

void TutorialCharacter::Spike() {
  CharacterScript::Spike();
  if (TutorialManager* t = Tutorial()) {
    if (t->IsWaitSpike()) Success();
    if (t->IsWaitRecieveAndToss()) Failure();
    if (t->IsWaitBlock() && teamNo == 0) Failure();
  }
  Report(ShootType::SPIKE);
}

void TutorialCharacter::Attack(bool _isNice) {
  CharacterScript::Attack(_isNice);
  Report(ShootType::ATTACK);
}

void TutorialCharacter::Block(bool _isNice, bool _isMiss) {
  CharacterScript::Block(_isNice, _isMiss);
  if (TutorialManager* t = Tutorial(); t && t->IsWaitBlock()) Success();
  Report(ShootType::BLOCK);
}

void TutorialCharacter::MissTouch() {
  CharacterScript::MissTouch();
  TutorialManager* t = Tutorial();
  if (t && (t->IsWaitRecieveAndToss() || t->IsWaitSpike() || t->IsWaitBlock())) Failure();
}

void TutorialCharacter::ContactBall(bool _isLate) {
  TutorialManager* t = Tutorial();
  if (t && t->IsAutoToss()) {
    // Clearing the flag limits this to one contact and also ends the wait in the manager's
    // AutoToss.
    t->SetIsAutoToss(false);
    return;
  }
  CharacterScript::ContactBall(_isLate);
}
