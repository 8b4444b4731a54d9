#include "online/ranking/OnlineRanking.h"

#include "engine/prefs/PreferenceStore.h"
#include "title/screen/TitleWidgets.h"

void OnlineRanking::ClickReturn() {
  PlayButtonSound();
  if (Scene_Online::IsAccessing() || !sceneOnline) return;
  if (engine::PreferenceStore::Current().GetInt(Scene_Online::DEFINE_OPEN_RANKING, 0) != 0) {
    sceneOnline->ToTitle();
  } else {
    sceneOnline->ToMain(Scene_Online::LAYER_TIME);
  }
}
