/*
 * Loads libcurl at run time and hands out one shared table of its calls. Get runs Open on the
 * first request; Open loads the library, looks up each call by name, runs curl's global set-up and
 * returns the filled table. A failure at one of these steps gives null, and Get keeps that result
 * too, so a failed load is not tried again in the same run.
 */
#include "engine/datastore/CurlLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/SharedLibrary.h"

namespace engine {
namespace {

constexpr const char* kTag = "DataStore";
// The name every libcurl 7 and 8 release is installed under.
constexpr const char* kLibraryName = "libcurl.so.4";

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
  static const CurlLibrary* const library = Open();
  return library;
}

// Opened once and never closed: curl's global state lives until the process ends.
const CurlLibrary* CurlLibrary::Open() {
  static const SharedLibrary library(kLibraryName, kTag, "libcurl", "the server cannot be reached");
  if (!library.opened()) return nullptr;
  static CurlLibrary curl;
  decltype(&::curl_global_init) globalInit = nullptr;
  // The chain stops at the first call that cannot be found and leaves the later pointers null, so
  // an incomplete table must not be handed out.
  const bool complete =
      library.Bind("curl_global_init", globalInit) && library.Bind("curl_easy_init", curl.EasyInit) &&
      library.Bind("curl_easy_setopt", curl.EasySetOpt) && library.Bind("curl_easy_getinfo", curl.EasyGetInfo) &&
      library.Bind("curl_easy_strerror", curl.EasyStrError) && library.Bind("curl_easy_cleanup", curl.EasyCleanup) &&
      library.Bind("curl_slist_append", curl.SlistAppend) && library.Bind("curl_slist_free_all", curl.SlistFreeAll) &&
      library.Bind("curl_multi_init", curl.MultiInit) && library.Bind("curl_multi_add_handle", curl.MultiAddHandle) &&
      library.Bind("curl_multi_remove_handle", curl.MultiRemoveHandle) &&
      library.Bind("curl_multi_perform", curl.MultiPerform) && library.Bind("curl_multi_info_read", curl.MultiInfoRead) &&
      library.Bind("curl_multi_poll", curl.MultiPoll) && library.Bind("curl_multi_cleanup", curl.MultiCleanup);
  if (!complete) return nullptr;
  if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    Log::Write(kTag, "libcurl cannot be set up; the server cannot be reached");
    return nullptr;
  }
  return &curl;
}

}  // namespace engine
