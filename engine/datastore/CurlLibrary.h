#pragma once
#include <curl/curl.h>

namespace engine {

// libcurl, opened on first use instead of linked into the program: it and the TLS, HTTP/2 and
// directory libraries it pulls in cost the dynamic linker about a sixth of a start's instructions,
// and only the shared server's store (RestDataStore) calls it. Only the calls that store makes
// are looked up.
class CurlLibrary {
 public:
  // The opened and initialised library, or null (with one log line) when it, one of its calls or
  // its global set-up is missing. Safe to call from several threads at once.
  static const CurlLibrary* Get();

  decltype(&::curl_easy_init) EasyInit = nullptr;
  decltype(&::curl_easy_setopt) EasySetOpt = nullptr;
  decltype(&::curl_easy_getinfo) EasyGetInfo = nullptr;
  decltype(&::curl_easy_strerror) EasyStrError = nullptr;
  decltype(&::curl_easy_cleanup) EasyCleanup = nullptr;
  decltype(&::curl_slist_append) SlistAppend = nullptr;
  decltype(&::curl_slist_free_all) SlistFreeAll = nullptr;
  decltype(&::curl_multi_init) MultiInit = nullptr;
  decltype(&::curl_multi_add_handle) MultiAddHandle = nullptr;
  decltype(&::curl_multi_remove_handle) MultiRemoveHandle = nullptr;
  decltype(&::curl_multi_perform) MultiPerform = nullptr;
  decltype(&::curl_multi_info_read) MultiInfoRead = nullptr;
  decltype(&::curl_multi_poll) MultiPoll = nullptr;
  decltype(&::curl_multi_cleanup) MultiCleanup = nullptr;

 private:
  CurlLibrary() = default;
  static const CurlLibrary* Open();
};

}  // namespace engine
