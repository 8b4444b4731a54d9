/*
 * Switches between the two waiting forms and drives the search text. Show and Hide set the forms,
 * the animation and the advert together, while Update advances a counter that ShowSearchText turns
 * into lit dots and full stops.
 */
#include "backend/dialogs/OnlineAccessDialog.h"

#include <string>

#include "backend/CloudNetwork.h"
#include "backend/dialogs/AccessAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/sprite/RichLabel.h"
#include "services/ads/AdManager.h"

void OnlineAccessDialog::Show(bool find) {
  if (dialog) dialog->SetActive(!find);
  if (findDialog) findDialog->SetActive(find);
  showTime = 0.0f;
  if (accessAnimation) {
    accessAnimation->Init();
    accessAnimation->StartAnimation();
  }
  auto network = CloudNetwork::Instance();
  if (network && network->PopNaiveAd() && AdManager::instance) AdManager::instance->ShowNativeAd(NATIVE_AD_NO, true);
}

void OnlineAccessDialog::Hide() {
  // Sent on every Hide, whether or not Show had put the advert up.
  if (AdManager::instance) AdManager::instance->ShowNativeAd(NATIVE_AD_NO, false);
  if (dialog) dialog->SetActive(false);
  if (findDialog) findDialog->SetActive(false);
  if (accessAnimation) accessAnimation->EndAnimation();
}

bool OnlineAccessDialog::IsShow() const { return dialog && dialog->activeSelf(); }

void OnlineAccessDialog::Update() {
  float delta = engine::Time::DeltaTime();
  showTime += delta;
  // The limit is tested before adding: with steps of 0.125 the sum reaches 0.375 on the third
  // update, and the fourth changes the text.
  if (textAnimeInterval < TEXT_ANIME_INTERVAL) {
    textAnimeInterval += delta;
    return;
  }
  textAnimeInterval = 0.0f;
  // Runs 0, 1, 2, 3 and back to 0.
  textAnimeNum = textAnimeNum < 3 ? textAnimeNum + 1 : 0;
  ShowSearchText();
}

void OnlineAccessDialog::ShowSearchText() {
  for (int i = 0; i < static_cast<int>(loadingDot.size()); ++i) {
    if (loadingDot[static_cast<std::size_t>(i)]) loadingDot[static_cast<std::size_t>(i)]->SetActive(i < textAnimeNum);
  }
  if (text2) text2->SetText(std::string(SEARCH_TEXT) + std::string(static_cast<std::size_t>(textAnimeNum), '.'));
}
