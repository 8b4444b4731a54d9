/*
 * Encrypts text with AES-256 in CBC mode and carries the result as Base64. Both directions go
 * through Run, which derives the key and IV from the password and salt on each call, so the output
 * holds nothing but cipher text. Reading data back therefore needs the same password, salt and
 * iteration count it was written with.
 */
#include "framework/store/EncDec.h"

#include <openssl/evp.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"
#include "engine/serial/Base64.h"

namespace {

constexpr int kKeyBits = 256;
constexpr int kBlockBits = 128;
constexpr int kIterations = 5;

std::string Setting(const char* name, const char* fallback) {
  const char* v = std::getenv(name);
  // A variable that is set but empty counts as unset.
  return v && *v ? v : fallback;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<std::vector<uint8_t>> Run(bool encrypt, const std::vector<uint8_t>& input, std::string_view password) {
  std::vector<uint8_t> key, iv;
  EncDec::GenerateKeyFromPassword(password, kKeyBits, key, kBlockBits, iv);
  // The smart pointer frees the context on every return path below.
  CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
    return std::nullopt;
  // Padding adds 1 to 16 bytes when encrypting, so one spare block is enough: 7 bytes become 16,
  // and 16 become 32.
  std::vector<uint8_t> out(input.size() + kBlockBits / 8);
  int n = 0, tail = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &n, input.data(), static_cast<int>(input.size())) != 1)
    return std::nullopt;
  // When decrypting, this step checks the padding, so damaged data or a wrong password usually
  // fails here.
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + n, &tail) != 1) return std::nullopt;
  out.resize(static_cast<std::size_t>(n + tail));
  return out;
}

}  // namespace

std::string EncDec::Salt() { return Setting("QUORVEL_CIPHER_SALT", "com.quorvel.deskvolley.cipher.s"); }

std::string EncDec::DebugPassword() { return Setting("QUORVEL_DEBUG_PASSWORD", "QUORVELDESKBALLS"); }

void EncDec::GenerateKeyFromPassword(std::string_view _password, int _keySize, std::vector<uint8_t>& _key,
                                     int _blockSize, std::vector<uint8_t>& _iv) {
  std::string salt = Salt();
  std::size_t keyBytes = static_cast<std::size_t>(_keySize / 8);
  std::size_t ivBytes = static_cast<std::size_t>(_blockSize / 8);
  // Key and IV are cut from one derived stream: with 256 and 128 bits it is 48 bytes, the first 32
  // for the key and the last 16 for the IV.
  std::vector<uint8_t> stream(keyBytes + ivBytes);
  PKCS5_PBKDF2_HMAC(_password.data(), static_cast<int>(_password.size()),
                    reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), kIterations,
                    EVP_sha1(), static_cast<int>(stream.size()), stream.data());
  _key.assign(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(keyBytes));
  _iv.assign(stream.begin() + static_cast<std::ptrdiff_t>(keyBytes), stream.end());
}

std::string EncDec::EncryptString(std::string_view _sourceString, std::string_view _password) {
  std::vector<uint8_t> plain(_sourceString.begin(), _sourceString.end());
  auto cipher = Run(true, plain, _password);
  // An empty result means failure, since even an empty text encrypts to one full padded block.
  return cipher ? engine::Base64::Encode(*cipher) : std::string();
}

std::optional<std::string> EncDec::DecryptString(std::string_view _sourceString, std::string_view _password) {
  auto bytes = engine::Base64::Decode(_sourceString);
  // Bad Base64 and a failed decryption both give no value, which keeps them apart from a text that
  // is really empty.
  if (!bytes) return std::nullopt;
  auto plain = Run(false, *bytes, _password);
  if (!plain) return std::nullopt;
  return std::string(plain->begin(), plain->end());
}

void EncDec::ShowGenerateKey() {
  // What is logged is the encrypted form of a fixed text, not the derived key.
  engine::Log::Write("EncDec", "Generate Key = " + EncryptString("3599.99", DebugPassword()));
}
