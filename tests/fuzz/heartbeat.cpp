// The heartbeat service's answer: the publisher's envelope, which is all of it the game
// reads (a heartbeat counts once its request succeeds).
#include <cstdint>
#include <string>

#include "platform/core/Log.h"
#include "publisher/services/ServerRsp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static dh::LogCapture quiet;
    quiet.Clear();
    std::string error;
    KorvelGame::ServerRsp::Parse(std::string(reinterpret_cast<const char*>(data), size), error);
    return 0;
}
