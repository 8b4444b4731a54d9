/*
 * Matches the part of the language tag before the first separator against a given language.
 */
#include "engine/device/DeviceInfo.h"

#include <cctype>

namespace engine {

bool DeviceInfo::LanguageIs(std::string_view primary) const {
  std::string tag = language();
  std::size_t end = tag.find_first_of("-_");
  // Without a separator end is npos, and the whole tag is compared.
  std::string_view head = std::string_view(tag).substr(0, end);
  if (head.size() != primary.size() || head.empty()) return false;
  for (std::size_t i = 0; i < head.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(head[i])) != std::tolower(static_cast<unsigned char>(primary[i]))) return false;
  }
  return true;
}

}  // namespace engine
