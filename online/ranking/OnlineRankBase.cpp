/*
 * Fills one recycled ranking row and passes a tap on it to the window. SetData writes the place,
 * name and value and keeps the index and number that Click later hands to ShowUser, so a row must
 * be filled before it is tapped. Update corrects the background each frame.
 */
#include "online/ranking/OnlineRankBase.h"

#include "engine/sprite/TextRenderer.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "framework/widgets/SpriteController.h"
#include "online/cards/ProfileCardText.h"
#include "online/ranking/OnlineDailyRanking.h"
#include "framework/widgets/TitleWidgets.h"

const std::string* OnlineRankBase::Medal(int num) const {
  switch (num) {
    case 1: return &gold;
    case 2: return &silver;
    case 3: return &bronze;
    default: return nullptr;
  }
}

void OnlineRankBase::SetData(int ind, int num, const std::string& name, bool myFlg, int win, double score) {
  index = ind;
  if (numText) {
    numText->SetText(std::to_string(num) + "位");
    // Place 99 still gets size 37; 100 and up get 30.
    numText->SetFontSize(num < SMALL_FROM ? LARGE_FONT_SIZE : SMALL_FONT_SIZE);
  }
  // Other players' names: plain text within the length the game gives its own teams.
  if (nameText) nameText->SetText(ProfileCardText::PeerName(name));
  if (scoreText && onlineDailyRanking) {
    const RANKING_KIND kind = onlineDailyRanking->GetRankType();
    if (kind != RANKING_KIND::MAX) scoreText->SetText(OnlineDailyRanking::ScoreText(win, score, kind));
  }
  // Zero-based place: 1st is kept as 0.
  number = num - 1;
  const std::string* medal = Medal(num);
  // Number and medal exclude each other; both are switched each time because the row may have
  // shown the other before.
  if (numText) numText->gameObject().SetActive(medal == nullptr);
  if (numImage) {
    numImage->gameObject().SetActive(medal != nullptr);
    if (medal) {
      numImage->SetTextureName(*medal);
      numImage->gameObject().transform().SetLocalScale({1, 1, 1});
    }
  }
  // Only the own row's frame is set here; a reused row gets the other one back in Update.
  if (myFlg && imageFrame) imageFrame->SetTextureName(myImageFrame);
  MyFlg = myFlg;
}

void OnlineRankBase::Click() {
  if (!onlineDailyRanking) return;
  if (onlineDailyRanking->IsShowUser() || onlineDailyRanking->IsShowHelp() ||
      onlineDailyRanking->IsShowRankingRewardList()) {
    return;
  }
  PlayButtonSound();
  onlineDailyRanking->ShowUser(index, number);
}

void OnlineRankBase::Update() {
  if (!imageFrame) return;
  const std::string& wanted = MyFlg ? myImageFrame : otherImageFrame;
  if (imageFrame->TextureName() != wanted) imageFrame->SetTextureName(wanted);
}

