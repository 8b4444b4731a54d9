#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Base64 {

// Standard alphabet with padding.
std::string Encode(const std::vector<uint8_t>& bytes);
// Nothing for text that is not well-formed Base64.
std::optional<std::vector<uint8_t>> Decode(std::string_view text);

}  // namespace engine::Base64
