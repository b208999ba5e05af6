#pragma once

#include <string>
#include <string_view>

namespace dh {

class Md5 {
public:
    // 32 lower-case hexadecimal digits of the MD5 digest of the bytes.
    static std::string Hex(std::string_view bytes);
};

}  // namespace dh
