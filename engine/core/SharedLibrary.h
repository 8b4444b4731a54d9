#pragma once
#include <string>

namespace engine {

// A system library opened by its installed file name when first wanted instead of linked into
// the program, and never closed (its threads and global state may live until the process ends).
// Missing pieces are told once each in the log under `tag`, as "<name> cannot be opened;
// <without>: why" and "<name> has no <call>; <without>".
class SharedLibrary {
 public:
  SharedLibrary(const char* fileName, std::string tag, std::string name, std::string without);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  bool opened() const { return handle_ != nullptr; }
  // Looks `call` up into `function`; false (and told) when the library has no such call.
  template <class Function>
  bool Bind(const char* call, Function& function) const {
    function = reinterpret_cast<Function>(Find(call));
    return function != nullptr;
  }

 private:
  void* Find(const char* call) const;

  void* handle_ = nullptr;
  std::string tag_, name_, without_;
};

}  // namespace engine
