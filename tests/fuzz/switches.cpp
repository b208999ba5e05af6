// The switch service's answer: the envelope, its scrambled configuration, and the
// configuration itself as it reads once unscrambled.
#include <cstdint>
#include <string>

#include "platform/core/Log.h"
#include "publisher/services/GameInfo.h"
#include "publisher/services/ServerRsp.h"
#include "publisher/services/XORUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static dh::LogCapture quiet;
    // The key is set once, before the first Decrypt or Encrypt. A refused key stops the process,
    // since the runs after it would test nothing useful.
    static const bool keyed = [] {
        std::string error;
        return KorvelGame::XORUtil::SetKey("Zk8-q2Lw!x7Rt0p", error);
    }();
    if (!keyed) __builtin_trap();
    quiet.Clear();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    // First reading: the input is the envelope, and its data is unscrambled before it is parsed as
    // a configuration.
    if (const auto rsp = KorvelGame::ServerRsp::Parse(text, error))
        if (const auto info = KorvelGame::GameInfo::Parse(KorvelGame::XORUtil::Decrypt(rsp->data), error)) {
            info->ToString();
            info->NeedsRegion();
        }
    // Second reading: the raw input is itself the configuration, so its parser is reached without
    // a valid envelope or scrambling. Encrypt runs just for text that parsed.
    if (const auto info = KorvelGame::GameInfo::Parse(text, error)) {
        info->ToString();
        info->NeedsRegion();
        KorvelGame::XORUtil::Encrypt(text);
    }
    return 0;
}
