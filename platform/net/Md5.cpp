#include "platform/net/Md5.h"

#include <openssl/evp.h>

#include "platform/core/Log.h"

namespace dh {

std::string Md5::Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        // Only happens when the crypto library has MD5 disabled; callers then send a
        // check value the service rejects, which they report like any refused answer.
        Log::Error("MD5 digest is not available in the crypto library");
        return {};
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        hex.push_back(digits[digest[i] >> 4]);
        hex.push_back(digits[digest[i] & 0x0f]);
    }
    return hex;
}

}  // namespace dh
