/*
 * Opens a library at run time and looks up its calls; a failed open is logged, and later lookups
 * then give null.
 */
#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

#include <utility>

#include "engine/core/Log.h"

namespace engine {

SharedLibrary::SharedLibrary(const char* fileName, std::string tag, std::string name, std::string without)
    : handle_(dlopen(fileName, RTLD_NOW | RTLD_LOCAL)),
      tag_(std::move(tag)),
      name_(std::move(name)),
      without_(std::move(without)) {
  if (handle_) return;
  // Read before any other dl call, since dlerror reports and clears the latest error.
  const char* why = dlerror();
  Log::Write(tag_, name_ + " cannot be opened; " + without_ + ": " + (why ? why : ""));
}

void* SharedLibrary::Find(const char* call) const {
  void* found = handle_ ? dlsym(handle_, call) : nullptr;
  if (!found) Log::Write(tag_, name_ + " has no " + call + "; " + without_);
  return found;
}

}  // namespace engine
