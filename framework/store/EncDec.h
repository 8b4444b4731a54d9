#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

// Password-based text cipher: AES-256-CBC with PKCS#7 padding, key and vector derived with
// PBKDF2-HMAC-SHA1 (5 rounds) from the password and a salt, cipher text carried as Base64.
// The salt and the debug password are settings (environment variables QUORVEL_CIPHER_SALT and
// QUORVEL_DEBUG_PASSWORD). Their defaults are written in this code, so they are no secret; they
// stay because texts already stored were made with them.
class EncDec : public engine::Component {
 public:
  static std::string EncryptString(std::string_view _sourceString, std::string_view _password);
  // Nothing for a wrong password or damaged text.
  static std::optional<std::string> DecryptString(std::string_view _sourceString, std::string_view _password);
  static void GenerateKeyFromPassword(std::string_view _password, int _keySize, std::vector<uint8_t>& _key,
                                      int _blockSize, std::vector<uint8_t>& _iv);
  // Logs the cipher text of a fixed amount under the debug password.
  static void ShowGenerateKey();

  static std::string Salt();
  static std::string DebugPassword();
};
