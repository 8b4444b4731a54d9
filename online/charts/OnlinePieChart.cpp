/*
 * Turns a list of sizes into coloured pie slices and reveals them by filling the disc they hang
 * under. Init clears the old slices, scales the sizes to percentages, clones one slice per share
 * from the plate and starts the reveal. The slices are kept in no list of their own: they are
 * found among the disc's children, as those not named like the plate.
 */
#include "online/charts/OnlinePieChart.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/UiImage.h"

std::vector<engine::GameObject*> OnlinePieChart::Slices() const {
  std::vector<engine::GameObject*> slices;
  if (!roulette) return slices;
  for (const auto& child : roulette->gameObject().children()) {
    if (child->name() != PLATE_NAME && !child->IsDestroying()) slices.push_back(child.get());
  }
  return slices;
}

void OnlinePieChart::DestroySlices() {
  for (engine::GameObject* slice : Slices()) gameObject().engine().Destroy(slice);
}

void OnlinePieChart::Init(std::vector<float> sizeList, float allData) {
  DestroySlices();
  // A whole of 0 builds no slice, so its shares are never worked out.
  if (!sizeList.empty() && allData != 0.0f) {
    // Turns each size into a percentage of the whole: 30 out of 120 becomes 30 / 1.2 = 25.
    for (float& size : sizeList) size /= allData / 100.0f;
    BuildSlices(sizeList);
  }
  if (roulette) roulette->SetFillAmount(1.0f);
  Show();
}

// Each slice starts where the ones before it end; the last takes whatever is left.
void OnlinePieChart::BuildSlices(std::vector<float>& shares) {
  if (!roulette || !plate) return;
  float rest = 100.0f;
  for (std::size_t j = 0; j < shares.size(); ++j) {
    engine::GameObject* slice = gameObject().engine().templates().Clone(*plate, &roulette->gameObject());
    slice->transform().SetLocalPosition({0, 0, 0});
    slice->transform().SetLocalScale({1, 1, 1});
    const bool last = j + 1 == shares.size();
    if (last) shares[j] = rest;
    // Shares of 50, 30 and 20 leave rests of 100, 50 and 20, so the slices start at 0, -180 and
    // -288 degrees.
    slice->transform().SetLocalEulerAngles({0, 0, (100.0f - rest) / 100.0f * -360.0f});
    if (auto* image = slice->GetComponent<engine::UiImage>()) {
      image->SetFillAmount(shares[j] / 100.0f);
      image->SetColor(j < RankingColor.size() ? RankingColor[j] : engine::Color::white());
    }
    slice->SetActive(true);
    if (last) break;
    rest -= shares[j];
    if (rest <= 0.0f) break;
  }
}

void OnlinePieChart::Show() {
  StopRoutine(reveal_);
  // A reveal still running is stopped first, or two routines would add to the same fill.
  reveal_ = StartRoutine(Reveal());
}

engine::Routine OnlinePieChart::Reveal() {
  if (!roulette) co_return;
  roulette->SetFillAmount(0.0f);
  while (roulette && roulette->fillAmount() < 1.0f) {
    roulette->SetFillAmount(roulette->fillAmount() + REVEAL_STEP);
    co_await engine::Wait(REVEAL_WAIT);
  }
}

void OnlinePieChart::Delete() {
  DestroySlices();
  if (roulette) roulette->SetFillAmount(0.0f);
}
