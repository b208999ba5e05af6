#pragma once

#include <functional>
#include <string>

namespace dh {

// Opens a web address outside the game. Only well-formed http and https addresses are
// opened (an address from a service must not start anything else, nor carry bytes a
// browser would read its own way); a refused one is logged with its broken bytes escaped.
// The desktop default hands them to xdg-open without a shell, headless runs only log them.
// Tests install their own opener.
class UrlOpener {
public:
    using Opener = std::function<void(const std::string& url)>;

    // False when the address was refused.
    static bool Open(const std::string& url);
    static void SetOpener(Opener opener);
    static void Reset();
};

}  // namespace dh
