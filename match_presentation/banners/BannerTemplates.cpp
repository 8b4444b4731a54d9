/*
 * Registers one builder for each template name; Register itself only hands over the functions, and
 * each builds its content on the root object it is given. The lettering builders put the root on
 * layer 0 and hang sprites under it, while the strong-shot trail is built from colour objects
 * instead. Register and Letterings use the same name constants, so a lettering added to one must
 * be added to the other, or it will be left out of what is made before a match.
 */
#include "match_presentation/banners/BannerTemplates.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tween.h"
#include "match_presentation/PresentationArt.h"
#include "match_presentation/banners/BannerEffects.h"
#include "match_presentation/banners/SimpleEffect.h"
#include "match_presentation/banners/SuperShootEffect.h"

namespace {

constexpr int kOrder = PresentationArt::BANNER_ORDER;

// The letterings, one sprite name each; the set banners add the set's number to theirs.
constexpr const char* kKickOff = "text_kick_off";
constexpr const char* kSetStart = "text_set_start_";
constexpr const char* kMatchPoint = "text_match_point";
constexpr const char* kSetPoint = "text_set_point";
constexpr const char* kOut = "text_out";
constexpr const char* kSetEnd = "text_set_end_";
constexpr const char* kGameSet = "text_game_set";
constexpr const char* kFourHits = "text_four_hits";
constexpr const char* kOutOfBounds = "text_out_of_bounds";
constexpr const char* kPerfectSet = "text_perfect_set";
constexpr const char* kWin = "text_win";
constexpr const char* kLose = "text_lose";
constexpr const char* kPerfectGame = "text_perfect_game";

// The anchor off to the right, with one lettering per sprite name.
template <class Banner>
Banner* Build(engine::GameObject& root, const std::vector<std::string>& letterings) {
  root.SetLayer(0);
  auto* banner = root.AddComponent<Banner>();
  // BannerEffect::Sequence reads this x as its starting point, so the lettering slides from 900 to
  // 0 and leaves to -900.
  engine::GameObject* anchor = PresentationArt::Node("TextAnchor", &root, {BannerTemplates::TEXT_START_X, 0, 0});
  banner->textAnchor = anchor;
  for (const auto& sprite : letterings) {
    // The position in `text` is the number ActivateText compares with, so the letterings must be
    // added in the order of their numbers.
    banner->text.push_back(&PresentationArt::Picture(*anchor, sprite, sprite, {}, kOrder)->gameObject());
  }
  return banner;
}

// For a banner with a single lettering. The sprite name is captured by value because the builder
// can run long after this call has returned.
template <class Banner>
void RegisterBanner(engine::TemplateRegistry& templates, const char* name, std::string sprite) {
  templates.Register(name, [sprite](engine::GameObject& root) { Build<Banner>(root, {sprite}); });
}

// One lettering per set; the referee's SetSetNo leaves the set's own one active.
template <class Banner>
void RegisterSetBanner(engine::TemplateRegistry& templates, const char* name, const std::string& prefix) {
  templates.Register(name, [prefix](engine::GameObject& root) {
    std::vector<std::string> letterings;
    // Set numbers count from 0, so the names run from text_set_start_0 to text_set_start_4 for the
    // start banner.
    for (int set = 0; set < BannerTemplates::SET_COUNT; ++set) letterings.push_back(prefix + std::to_string(set));
    // The letterings share one spot and would lie on top of each other, so the first alone is
    // shown until a set number arrives.
    Build<Banner>(root, letterings)->ActivateText(0);
  });
}

// A still lettering in the middle that removes itself.
void RegisterStill(engine::TemplateRegistry& templates, const char* name, std::string sprite, float lifeTime) {
  templates.Register(name, [sprite, lifeTime](engine::GameObject& root) {
    root.SetLayer(0);
    PresentationArt::Picture(root, sprite, sprite, {}, kOrder);
    // SimpleEffect::Start reads lifeTime, so it has to be set while the object is still being
    // built.
    root.AddComponent<SimpleEffect>()->lifeTime = lifeTime;
  });
}

// A result production: the lettering pops in and stays with the result screen.
void RegisterProduction(engine::TemplateRegistry& templates, const char* name, std::string sprite) {
  templates.Register(name, [sprite](engine::GameObject& root) {
    root.SetLayer(0);
    auto* picture = PresentationArt::Picture(root, sprite, sprite, {}, PresentationArt::PANEL_ORDER + 20);
    // Starts at a fifth of its size to give the tween something to grow from; easeOutBack goes
    // slightly past full size before it settles. No component is added that would remove the
    // object.
    picture->transform().SetLocalScale({0.2f, 0.2f, 1.0f});
    engine::Tween::ScaleTo(picture->gameObject(), {1.0f, 1.0f, 1.0f}).Time(0.5f).Ease(engine::EaseType::easeOutBack).Local();
  });
}

// The same index in colorObject and afterLine means the same colour. Each trail renderer sits on
// its colour object, so when SuperShootEffect::Start deactivates the colour that was not drawn,
// its trail goes with it. loopParticle stays empty here, which leaves Stop with the trails alone
// to switch off.
void BuildSuperShoot(engine::GameObject& root) {
  auto* effect = root.AddComponent<SuperShootEffect>();
  for (const char* variant : {"Red", "Blue"}) {
    engine::GameObject* colour = engine::GameObject::Create(variant, &root);
    effect->colorObject.push_back(colour);
    effect->afterLine.push_back(colour->AddComponent<engine::TrailRenderer>());
  }
}

}  // namespace

void BannerTemplates::Register(engine::TemplateRegistry& templates) {
  RegisterBanner<KickOffEffect>(templates, "KickOffEffect", kKickOff);
  RegisterSetBanner<StartSetEffect>(templates, "StartSetEffect", kSetStart);
  // This name and the next share TextEffect because they differ in lettering alone.
  RegisterBanner<TextEffect>(templates, "MatchPointEffect", kMatchPoint);
  RegisterBanner<TextEffect>(templates, "SetPointEffect", kSetPoint);
  RegisterBanner<OutEffect>(templates, "OutEffect", kOut);
  RegisterSetBanner<EndSetEffect>(templates, "EndSetEffect", kSetEnd);
  RegisterBanner<EndGameEffect>(templates, "EndGameEffect", kGameSet);
  RegisterStill(templates, "FourHitsEffect", kFourHits, VIOLATION_LIFE_TIME);
  RegisterStill(templates, "OutOfBoundsEffect", kOutOfBounds, VIOLATION_LIFE_TIME);
  templates.Register("PerfectSetEffect", [](engine::GameObject& root) {
    // The delay also lengthens the life: this banner of 3 seconds is removed after 5.
    Build<PerfectSetEffect>(root, {kPerfectSet})->SetDelay(2.0f);
  });
  templates.Register("Effect/SuperShootEffect", BuildSuperShoot);
  RegisterProduction(templates, "WinEffect", kWin);
  RegisterProduction(templates, "LoseEffect", kLose);
  RegisterProduction(templates, "PerfectResultEffect", kPerfectGame);
}

// The list is made on the first call and kept, so the returned reference stays valid for later
// use. It holds 11 fixed names and two for each of the 5 sets, 21 in all.
const std::vector<std::string>& BannerTemplates::Letterings() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all = {kKickOff, kMatchPoint, kSetPoint, kOut,  kGameSet,    kFourHits,
                                    kOutOfBounds, kPerfectSet, kWin,  kLose, kPerfectGame};
    for (int set = 0; set < SET_COUNT; ++set) {
      all.push_back(kSetStart + std::to_string(set));
      all.push_back(kSetEnd + std::to_string(set));
    }
    return all;
  }();
  return names;
}
