#include "platform/core/FrameLoop.h"

#include <emscripten.h>

#include <string>

#include "platform/core/World.h"

// The page's script shows which scene runs, and since when it first did, to the tools that
// drive the page.
EM_JS(void, deadhall_scene_shown, (const char* name), {
    const scene = UTF8ToString(name);
    Module.deadhallScene = scene;
    Module.deadhallSceneTimes = Module.deadhallSceneTimes || {};
    if (!(scene in Module.deadhallSceneTimes)) Module.deadhallSceneTimes[scene] = performance.now();
});

namespace dh {
namespace {

void Step(void* argument) {
    auto& step = *static_cast<std::function<bool()>*>(argument);
    if (!step()) {
        emscripten_cancel_main_loop();
        return;
    }
    static std::string shown;
    if (World::Exists() && World::Current().ActiveScene().Name() != shown) {
        shown = World::Current().ActiveScene().Name();
        deadhall_scene_shown(shown.c_str());
    }
}

}  // namespace

void FrameLoop::Run(std::function<bool()> step) {
    // Lives as long as the page: the loop is never left from here.
    static std::function<bool()> current;
    current = std::move(step);
    emscripten_set_main_loop_arg(&Step, &current, 0, true);
}

}  // namespace dh
