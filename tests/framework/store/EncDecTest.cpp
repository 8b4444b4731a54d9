/*
 * Checks that EncDec turns text into Base64 cipher text and back with the same password, that
 * equal inputs give equal output, and that unusable input yields an empty result.
 */
#include "framework/store/EncDec.h"

#include <gtest/gtest.h>

#include "engine/serial/Base64.h"

namespace {

TEST(EncDecTest, DecryptingWithTheSamePasswordGivesBackTheText) {
  for (std::string text : {"", "hello", "東京都の高校バレー部", "😀 emoji"}) {
    std::string cipher = EncDec::EncryptString(text, "PASSWORD");
    EXPECT_EQ(EncDec::EncryptString(text, "PASSWORD"), cipher);  // same inputs, same output
    auto bytes = engine::Base64::Decode(cipher);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size() % 16, 0u);
    // Even zero-length text takes up a whole 16-byte block.
    EXPECT_GT(bytes->size(), 0u);
    EXPECT_EQ(EncDec::DecryptString(cipher, "PASSWORD"), text);
  }
}

TEST(EncDecTest, WrongPasswordOrDamagedTextFailsCleanly) {
  std::string cipher = EncDec::EncryptString("secret value", "RIGHT");
  auto wrong = EncDec::DecryptString(cipher, "WRONG");
  // A wrong key may fail or produce different text, so either outcome passes.
  EXPECT_TRUE(!wrong || *wrong != "secret value");
  EXPECT_FALSE(EncDec::DecryptString("not base64!", "RIGHT"));
  // Decodes to 3 bytes, not a multiple of 16.
  EXPECT_FALSE(EncDec::DecryptString("AAAA", "RIGHT"));  // not a whole block
}

TEST(EncDecTest, KeyAndVectorHaveTheAskedSizes) {
  std::vector<uint8_t> key, iv;
  // Sizes are asked for in bits: 256 / 8 = 32 and 128 / 8 = 16 bytes.
  EncDec::GenerateKeyFromPassword("PASSWORD", 256, key, 128, iv);
  EXPECT_EQ(key.size(), 32u);
  EXPECT_EQ(iv.size(), 16u);
  EXPECT_EQ(EncDec::Salt().size(), 31u);
  EXPECT_EQ(EncDec::DebugPassword().size(), 16u);
}

}  // namespace
