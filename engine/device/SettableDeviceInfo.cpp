/*
 * Builds a language tag from the first of SDL's preferred locales: "en" with country "US" gives
 * "en-US", and "en" without a country stays "en".
 */
#include "engine/device/SettableDeviceInfo.h"

#include <SDL.h>

namespace engine {

std::string SettableDeviceInfo::SystemLanguage(const std::string& fallback) {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return fallback;
  std::string tag;
  if (locales[0].language && locales[0].language[0] != '\0') {
    tag = locales[0].language;
    if (locales[0].country && locales[0].country[0] != '\0') tag += std::string("-") + locales[0].country;
  }
  // The caller owns the list SDL returns; the tag holds copies, so it outlasts the list.
  SDL_free(locales);
  // The POSIX locale names no language.
  if (tag.empty() || tag == "C" || tag == "POSIX") return fallback;
  return tag;
}

}  // namespace engine
