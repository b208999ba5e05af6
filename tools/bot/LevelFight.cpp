/*
 * Plays one scene in real time for a set number of seconds, with the bot feeding the input queue.
 */
#include "tools/bot/LevelFight.h"

#include <chrono>
#include <thread>

#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace dh {

void LevelFight::Play(World& world) {
    const int source = Input::AddSource([this](std::vector<InputEvent>& out) { bot.Frame(out); });
    world.RequestSceneLoad(scene);
    constexpr auto frame = std::chrono::microseconds(16667);
    const auto start = std::chrono::steady_clock::now();
    auto next = start;
    while (std::chrono::steady_clock::now() - start < std::chrono::duration<float>(seconds)) {
        world.Frame(1.0f / 60.0f);
        // Steps from the previous deadline, not from now, so a slow frame is caught up afterwards.
        next += frame;
        std::this_thread::sleep_until(next);
    }
    Input::RemoveSource(source);
}

}  // namespace dh
