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

// The anchor off to the right, with one lettering per sprite name.
template <class Banner>
Banner* Build(engine::GameObject& root, const std::vector<std::string>& letterings) {
  root.SetLayer(0);
  auto* banner = root.AddComponent<Banner>();
  engine::GameObject* anchor = PresentationArt::Node("TextAnchor", &root, {BannerTemplates::TEXT_START_X, 0, 0});
  banner->textAnchor = anchor;
  for (const auto& sprite : letterings) {
    banner->text.push_back(&PresentationArt::Picture(*anchor, sprite, sprite, {}, kOrder)->gameObject());
  }
  return banner;
}

template <class Banner>
void RegisterBanner(engine::TemplateRegistry& templates, const char* name, std::string sprite) {
  templates.Register(name, [sprite](engine::GameObject& root) { Build<Banner>(root, {sprite}); });
}

// One lettering per set; the referee's SetSetNo leaves the set's own one active.
template <class Banner>
void RegisterSetBanner(engine::TemplateRegistry& templates, const char* name, const std::string& prefix) {
  templates.Register(name, [prefix](engine::GameObject& root) {
    std::vector<std::string> letterings;
    for (int set = 0; set < BannerTemplates::SET_COUNT; ++set) letterings.push_back(prefix + std::to_string(set));
    Build<Banner>(root, letterings)->ActivateText(0);
  });
}

// A still lettering in the middle that removes itself.
void RegisterStill(engine::TemplateRegistry& templates, const char* name, std::string sprite, float lifeTime) {
  templates.Register(name, [sprite, lifeTime](engine::GameObject& root) {
    root.SetLayer(0);
    PresentationArt::Picture(root, sprite, sprite, {}, kOrder);
    root.AddComponent<SimpleEffect>()->lifeTime = lifeTime;
  });
}

// A result production: the lettering pops in and stays with the result screen.
void RegisterProduction(engine::TemplateRegistry& templates, const char* name, std::string sprite) {
  templates.Register(name, [sprite](engine::GameObject& root) {
    root.SetLayer(0);
    auto* picture = PresentationArt::Picture(root, sprite, sprite, {}, PresentationArt::PANEL_ORDER + 20);
    picture->transform().SetLocalScale({0.2f, 0.2f, 1.0f});
    engine::Tween::ScaleTo(picture->gameObject(), {1.0f, 1.0f, 1.0f}).Time(0.5f).Ease(engine::EaseType::easeOutBack).Local();
  });
}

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
  RegisterBanner<KickOffEffect>(templates, "KickOffEffect", "text_kick_off");
  RegisterSetBanner<StartSetEffect>(templates, "StartSetEffect", "text_set_start_");
  RegisterBanner<TextEffect>(templates, "MatchPointEffect", "text_match_point");
  RegisterBanner<TextEffect>(templates, "SetPointEffect", "text_set_point");
  RegisterBanner<OutEffect>(templates, "OutEffect", "text_out");
  RegisterSetBanner<EndSetEffect>(templates, "EndSetEffect", "text_set_end_");
  RegisterBanner<EndGameEffect>(templates, "EndGameEffect", "text_game_set");
  RegisterStill(templates, "FourHitsEffect", "text_four_hits", VIOLATION_LIFE_TIME);
  RegisterStill(templates, "OutOfBoundsEffect", "text_out_of_bounds", VIOLATION_LIFE_TIME);
  templates.Register("PerfectSetEffect", [](engine::GameObject& root) {
    Build<PerfectSetEffect>(root, {"text_perfect_set"})->SetDelay(2.0f);
  });
  templates.Register("Effect/SuperShootEffect", BuildSuperShoot);
  RegisterProduction(templates, "WinEffect", "text_win");
  RegisterProduction(templates, "LoseEffect", "text_lose");
  RegisterProduction(templates, "PerfectResultEffect", "text_perfect_game");
}
