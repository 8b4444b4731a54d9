/*
 * Gives the singleton templates a short class name and a test for pending destruction.
 */
#include "framework/core/SingletonCustom.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace singleton_detail {

std::string TypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a buffer from malloc, so std::free has to release it.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  auto colon = name.rfind("::");
  // "a::b::Foo" becomes "Foo", and a name without "::" stays whole.
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

bool IsLeaving(const engine::GameObject& object) {
  for (const engine::GameObject* o = &object; o; o = o->parent()) {
    if (o->IsDestroying()) return true;
  }
  return false;
}

}  // namespace singleton_detail
