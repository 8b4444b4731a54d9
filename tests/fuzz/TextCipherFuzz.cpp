// The text cipher: stored cipher text may be damaged or crafted. The first byte is the
// password's length.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "FuzzSupport.h"
#include "framework/store/EncDec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string password = input.ConsumeRandomLengthString(32);
  const std::string text = input.ConsumeRemainingBytesAsString();
  EncDec::DecryptString(text, password);
  FUZZ_CHECK(EncDec::DecryptString(EncDec::EncryptString(text, password), password) == text);
  return 0;
}
