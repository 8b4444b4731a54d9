/*
 * Builds banners from named templates and remembers the latest one per name with its build time.
 * Show writes that record, and IsShowing and IsOutViewDisplay read it to answer whether a banner
 * is still there. Without an engine, an anchor or a matching template, Show leaves the record
 * untouched.
 */
#include "match/referee/TemplateBanners.h"

#include "data/save/GameSaveData.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "match/context/SetNoBanner.h"

void TemplateBanners::Show(std::string_view name, int faceTeamNo, int setNo) {
  engine::Engine* engine = engine::Engine::CurrentOrNull();
  if (!engine || !anchor_ || !engine->templates().Has(name)) return;
  engine::GameObject* banner =
      engine->templates().Instantiate(name, anchor_->transform().position(), engine::Quaternion::identity(), anchor_.get());
  if (!banner) return;
  if (GameSaveData::CheckSelectMainGameMode(GameSaveData::MainGameMode::MULTI) && faceTeamNo == 1)
    banner->transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
  if (setNo >= 0) {
    if (auto* numbered = banner->GetComponent<SetNoBanner>()) numbered->SetSetNo(setNo);
  }
  last_[std::string(name)] = Shown{banner, engine::Time::GameTimeExact()};
}

bool TemplateBanners::IsShowing(std::string_view name) const {
  auto found = last_.find(name);
  // Entries are not erased when a banner goes, so finding the name is not enough and the reference
  // is tested too.
  return found != last_.end() && found->second.object;
}

bool TemplateBanners::IsOutViewDisplay() const {
  auto found = last_.find(std::string_view("OutEffect"));
  if (found == last_.end() || !found->second.object) return false;
  return engine::Time::GameTimeExact() - found->second.builtAt < VIEW_DISPLAY_TIME;
}
