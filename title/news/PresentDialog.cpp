/*
 * Opens the store page, then records the review flag under a key ending in REVIEW_VERSION_NO, so
 * another version number reads a different flag.
 */
#include "title/news/PresentDialog.h"

#include <string>

#include "engine/device/DeviceServices.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/core/Define.h"
#include "framework/store/PreferenceKeys.h"

void PresentDialog::ClickOpenStore() {
  engine::DeviceServices::Current().urlOpener().Open(Define::URL_ANDROID_STORE());
  engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
  prefs.SetInt(PreferenceKeys::SAVE_REVIEW_FLG + std::to_string(Define::REVIEW_VERSION_NO), 1);
  prefs.Save();
}
