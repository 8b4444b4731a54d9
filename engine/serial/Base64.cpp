#include "engine/serial/Base64.h"

#include <openssl/evp.h>

namespace engine::Base64 {

std::string Encode(const std::vector<uint8_t>& bytes) {
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

namespace {

bool IsAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// How many '=' end the text: 0, 1 or 2, and only as the last characters of the last quantum.
// Anything else (padding in the middle, three or four of them) is not Base64.
std::optional<std::size_t> Padding(std::string_view text) {
  std::size_t pad = 0;
  while (pad < text.size() && text[text.size() - 1 - pad] == '=') ++pad;
  if (pad > 2) return std::nullopt;
  for (char c : text.substr(0, text.size() - pad)) {
    if (!IsAlphabet(c)) return std::nullopt;
  }
  return pad;
}

}  // namespace

std::optional<std::vector<uint8_t>> Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::optional<std::size_t> pad = Padding(text);
  if (!pad) return std::nullopt;
  std::vector<uint8_t> out(3 * (text.size() / 4));
  int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0) return std::nullopt;
  // EVP_DecodeBlock counts padding as zero bytes: take them off again.
  out.resize(static_cast<std::size_t>(n) - *pad);
  return out;
}

}  // namespace engine::Base64
