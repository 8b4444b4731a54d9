/*
 * Checks links before a subclass gets to open them. Open asks IsAllowed first and then calls
 * OpenChecked; a no from either goes through Fail, which tells the listener and returns false.
 * Scheme names are stored and looked up in lower case, so "HTTPS:" matches "https".
 */
#include "engine/device/UrlOpener.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::size_t kMaxUrlLength = 8192;

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool IsSchemeChar(unsigned char c, bool first) {
  if (std::isalpha(c)) return true;
  return !first && (std::isdigit(c) || c == '+' || c == '-' || c == '.');
}

}  // namespace

UrlOpener::UrlOpener() : schemes_{"http", "https", "market", "itms-apps"} {}

void UrlOpener::AllowScheme(std::string scheme) { schemes_.insert(Lower(scheme)); }

void UrlOpener::DisallowScheme(std::string_view scheme) {
  auto it = schemes_.find(Lower(scheme));
  if (it != schemes_.end()) schemes_.erase(it);
}

bool UrlOpener::IsAllowed(std::string_view url) const {
  if (url.empty() || url.size() > kMaxUrlLength) return false;
  // Read as unsigned so that bytes above 0x7f, as in UTF-8 text, count as large values and pass;
  // as negative chars they would fall under the 0x20 limit.
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7f) return false;
  }
  std::size_t colon = url.find(':');
  // A relative link such as "page/1" has no colon and ends here; "https:" with nothing behind it
  // is refused further down.
  if (colon == std::string_view::npos || colon == 0) return false;
  for (std::size_t i = 0; i < colon; ++i) {
    if (!IsSchemeChar(static_cast<unsigned char>(url[i]), i == 0)) return false;
  }
  if (colon + 1 >= url.size()) return false;
  return schemes_.contains(Lower(url.substr(0, colon)));
}

bool UrlOpener::Open(std::string_view url) {
  if (!IsAllowed(url)) {
    Log::Write("Device", "refused to open a link that is not an allowed absolute link");
    return Fail(url);
  }
  return OpenChecked(std::string(url)) || Fail(url);
}

bool UrlOpener::Fail(std::string_view url) {
  if (onFailure_) onFailure_(url);
  return false;
}

}  // namespace engine
