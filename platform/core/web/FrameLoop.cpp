#include "platform/core/FrameLoop.h"

#include <emscripten.h>

namespace dh {
namespace {

void Step(void* argument) {
    auto& step = *static_cast<std::function<bool()>*>(argument);
    if (!step()) emscripten_cancel_main_loop();
}

}  // namespace

void FrameLoop::Run(std::function<bool()> step) {
    // Lives as long as the page: the loop is never left from here.
    static std::function<bool()> current;
    current = std::move(step);
    emscripten_set_main_loop_arg(&Step, &current, 0, true);
}

}  // namespace dh
