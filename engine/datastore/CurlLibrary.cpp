#include "engine/datastore/CurlLibrary.h"

#include <dlfcn.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kTag = "DataStore";
// The name every libcurl 7 and 8 release is installed under.
constexpr const char* kLibraryName = "libcurl.so.4";

template <class Function>
bool Bind(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (!function) Log::Write(kTag, std::string("libcurl has no ") + name + "; the server cannot be reached");
  return function != nullptr;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
  static const CurlLibrary* const library = Open();
  return library;
}

// Opened once and never closed: curl's global state lives until the process ends.
const CurlLibrary* CurlLibrary::Open() {
  void* handle = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    Log::Write(kTag, std::string("libcurl cannot be opened; the server cannot be reached: ") + (why ? why : ""));
    return nullptr;
  }
  static CurlLibrary curl;
  decltype(&::curl_global_init) globalInit = nullptr;
  const bool complete =
      Bind(handle, "curl_global_init", globalInit) && Bind(handle, "curl_easy_init", curl.EasyInit) &&
      Bind(handle, "curl_easy_setopt", curl.EasySetOpt) && Bind(handle, "curl_easy_getinfo", curl.EasyGetInfo) &&
      Bind(handle, "curl_easy_strerror", curl.EasyStrError) && Bind(handle, "curl_easy_cleanup", curl.EasyCleanup) &&
      Bind(handle, "curl_slist_append", curl.SlistAppend) && Bind(handle, "curl_slist_free_all", curl.SlistFreeAll) &&
      Bind(handle, "curl_multi_init", curl.MultiInit) && Bind(handle, "curl_multi_add_handle", curl.MultiAddHandle) &&
      Bind(handle, "curl_multi_remove_handle", curl.MultiRemoveHandle) &&
      Bind(handle, "curl_multi_perform", curl.MultiPerform) && Bind(handle, "curl_multi_info_read", curl.MultiInfoRead) &&
      Bind(handle, "curl_multi_poll", curl.MultiPoll) && Bind(handle, "curl_multi_cleanup", curl.MultiCleanup);
  if (!complete) return nullptr;
  if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    Log::Write(kTag, "libcurl cannot be set up; the server cannot be reached");
    return nullptr;
  }
  return &curl;
}

}  // namespace engine
