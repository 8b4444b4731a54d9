#pragma once
#include <string>

// The store addresses behind the house-advert catalogue values the uniform screen's
// collaboration buttons open, and the sibling app the item screen links to. They are settings;
// the defaults point at placeholder pages.
namespace house_ad_links {
// `appType` is a HouseAdType value; an unknown value gives an empty address.
std::string GetAppUrl(int appType);
void SetAppUrl(int appType, std::string url);
// The store page of the sibling app Smudgle with the page language ("en" or "jp").
std::string SmudgleStoreUrl(bool english);
void SetSmudglePackage(std::string packageId);
}  // namespace house_ad_links
