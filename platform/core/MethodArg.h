#pragma once

#include <string>
#include <variant>

namespace dh {

class Object;

// The one argument a method called by name may take.
using MethodArg = std::variant<std::monostate, bool, int, float, std::string, Object*>;

enum class ArgKind { None, Bool, Int, Float, String, Object };

}  // namespace dh
