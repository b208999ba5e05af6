/*
 * Gives the text form of a host argument: strings unchanged, bools as words, ints in decimal.
 */
#include "platform/host/HostValue.h"

namespace dh {

std::string HostArgText(const HostArg& arg) {
    if (const auto* text = std::get_if<std::string>(&arg)) return *text;
    if (const auto* flag = std::get_if<bool>(&arg)) return *flag ? "true" : "false";
    return std::to_string(std::get<int>(arg));
}

}  // namespace dh
