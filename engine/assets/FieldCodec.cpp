/*
 * Turns runtime type information into a readable class name through the C++ ABI demangler.
 */
#include "engine/assets/FieldCodec.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so the owner must release it with std::free,
    // not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // For "engine::Graphic" the last "::" is at 6, so 8 characters go and "Graphic" stays.
    if (const std::size_t colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    return name;
}

}  // namespace engine
