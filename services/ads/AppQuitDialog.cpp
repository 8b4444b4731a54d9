/*
 * Runs the exit dialog: every open and close goes through Show, which a countdown run by Update
 * holds back, and the buttons open the advert, close the dialog or ask the engine to quit.
 */
#include "services/ads/AppQuitDialog.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceServices.h"
#include "engine/input/Input.h"
#include "services/ads/HouseAdManager.h"

namespace {
constexpr const char* kTag = "AppQuitDialog";
}

void AppQuitDialog::Show(bool _show) {
  if (pushInterval > 0.0f || isShow == _show) return;
  if (dialogAnchor) dialogAnchor->SetActive(_show);
  isShow = _show;
  if (adImage && !adTex.empty()) adImage->SetTextureName(adTex);
  pushInterval = PUSH_INTERVAL;
  // Taken together with the picture, so SetHouseAdData called while the dialog is open cannot part
  // the link from the advert on view.
  showAdUrl = adUrl;
}

void AppQuitDialog::SetHouseAdData(const std::string& _tex, const std::string& _url) {
  adTex = _tex;
  adUrl = _url;
}

void AppQuitDialog::ClickAdBtn() {
  engine::Log::Write(kTag, "ClickAdBtn");
  engine::DeviceServices::Current().urlOpener().Open(showAdUrl);
  if (auto house = HouseAdManager::Instance()) house->CheckShowLineFriendRegister(showAdUrl);
}

void AppQuitDialog::ClickCancelBtn() {
  engine::Log::Write(kTag, "ClickCancelBtn");
  Show(false);
}

void AppQuitDialog::ClickAppQuitBtn() {
  engine::Log::Write(kTag, "ClickAppQuitBtn");
  gameObject().engine().RequestQuit();
}

void AppQuitDialog::Update() {
  // At 0.016 s a frame, 0.1 falls below zero on the seventh frame.
  pushInterval -= engine::Time::DeltaTime();
  if (engine::Input::BackKeyDown()) Show(false);
}

void AppQuitDialog::OnDisable() { Show(false); }
