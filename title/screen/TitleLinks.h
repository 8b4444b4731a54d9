#pragma once
#include <string>

// The addresses the title and the sharing open: the maker's promotion page and the LINE
// share-message link. Their hosts are settings; the paths are the game's own.
struct TitleLinks {
  std::string promotionHost = "https://example.com";
  std::string lineMessageHost = "https://line.me";

  static constexpr const char* kPromotionPath = "/Promotional/promo_android";
  static constexpr const char* kLineMessagePath = "/R/msg/text/?";

  std::string PromotionUrl() const { return promotionHost + kPromotionPath; }
  std::string LineMessageUrl() const { return lineMessageHost + kLineMessagePath; }

  static TitleLinks& Get();
};
