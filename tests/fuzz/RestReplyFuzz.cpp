// The REST client reading one HTTP answer: a status, raw header lines and a body. Input: two
// bytes of status, then the header lines up to a NUL byte, then the body. Only a 2xx answer
// that is a JSON object without an error may read as success.
#include <string>

#include "FuzzSupport.h"
#include "engine/datastore/RestDataStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  long status = (static_cast<long>(data[0]) << 8 | data[1]) % 1000;
  std::string rest(reinterpret_cast<const char*>(data + 2), size - 2);
  size_t cut = rest.find('\0');
  std::string headers = cut == std::string::npos ? rest : rest.substr(0, cut);
  std::string body = cut == std::string::npos ? std::string() : rest.substr(cut + 1);
  auto reply = engine::RestDataStore::ReadReply(status, headers, body, false, "");
  if (!reply.error) {
    FUZZ_CHECK(status >= 200 && status < 300);
    FUZZ_CHECK(reply.body.is_object());
    FUZZ_CHECK(!reply.body.contains("error"));
  } else {
    FUZZ_CHECK(reply.body.is_null());
  }
  auto failed = engine::RestDataStore::ReadReply(status, headers, body, true, "refused");
  FUZZ_CHECK(failed.error && failed.error->code == engine::DataErrorCode::kConnectionFailed);
  return 0;
}
