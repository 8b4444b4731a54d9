/*
 * Pops the ranking's information page in and out by tweening its x and y scale. Hiding takes the
 * backdrop away at once but leaves the page active until HideInvoke, HIDE_DELAY (0.3) later, so
 * the 0.2 shrink has time to finish.
 */
#include "online/ranking/OnlineRankingDialog.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/widgets/TitleWidgets.h"

namespace {

void ScaleXY(engine::GameObject& object, float to) {
  engine::Vector3 scale = object.transform().localScale();
  engine::Tween::ScaleTo(object, {to, to, scale.z}, engine::Axes::XY)
      .Local()
      .Time(OnlineRankingDialog::POP_TIME)
      .Ease(engine::EaseType::easeOutQuad);
}

}  // namespace

engine::GameObject* OnlineRankingDialog::Current() const { return dialog[static_cast<int>(dialogType)].get(); }

void OnlineRankingDialog::ShowInvoke() {
  engine::GameObject* shown = Current();
  if (!shown) return;
  shown->SetActive(true);
  engine::Vector3 scale = shown->transform().localScale();
  // Zero size first, so the tween has a distance to grow over; z keeps its value because ScaleXY
  // animates x and y.
  shown->transform().SetLocalScale({0, 0, scale.z});
  ScaleXY(*shown, 1.0f);
}

void OnlineRankingDialog::ClickHide() {
  PlayButtonSound();
  Hide();
}

void OnlineRankingDialog::Hide() {
  if (engine::GameObject* shown = Current()) ScaleXY(*shown, 0.0f);
  if (Frame) Frame->SetActive(false);
  Invoke("HideInvoke", HIDE_DELAY, [this] { HideInvoke(); });
}

void OnlineRankingDialog::HideInvoke() {
  for (auto& object : dialog) {
    if (object) object->SetActive(false);
  }
}
