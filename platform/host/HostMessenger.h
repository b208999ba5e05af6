#pragma once

#include <string>

namespace dh {

// Delivers a host message the way the engine does: the named method, with its one text
// argument, on every component of the active object of that name that has it.
class HostMessenger {
public:
    // False, with a warning, when there is no such object or no component takes the message.
    static bool Send(const std::string& objectName, const std::string& method, const std::string& text);
};

}  // namespace dh
