#pragma once

#include <memory>

namespace dh {

class Tween;

// Plays the tweens that run on their own, once per frame in the world's framework phase,
// each by the game or the real frame time as it asks.
class Tweener {
public:
    // Starts driving the tween; hooks into the current world's frame the first time.
    static void Add(std::shared_ptr<Tween> tween);
    // Stops driving it (it joined a sequence).
    static void Remove(const Tween& tween);
    static int Count();
    // Moves every tween on; the frame hook calls it.
    static void Update(float deltaTime, float unscaledDeltaTime);
    // Drops every tween without running callbacks.
    static void KillAll();
};

}  // namespace dh
