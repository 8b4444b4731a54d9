/*
 * Binds a grid button to a ball and shows the thumbnail whose number the catalogue gives: texture
 * number 3 gives "Thumbnail_Ball_3".
 */
#include "setup/ball/BallSelectBtn.h"

#include <string>

#include "data/catalogue/BallListManager.h"
#include "setup/common/Catalogues.h"

void BallSelectBtn::SetData(int _btnNo, int _no, BtnCallBack _btnCallBack, bool) {
  SetButton(_btnNo, _no, std::move(_btnCallBack), true);
  BallListManager* balls = catalogues::Balls();
  // Without a catalogue the template's picture stays.
  if (balls && ballThumbnail) ballThumbnail->SetSprite(ballTexNameBase + std::to_string(balls->GetTexNo(_no)));
}
