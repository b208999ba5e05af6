/*
 * Keeps sound groups by name in per-world state; Get adds a missing group at full volume, while
 * Find leaves the map as it is.
 */
#include "platform/audio/SoundGroup.h"

#include <map>

#include "platform/core/World.h"

namespace dh {
namespace {

// The groups mentioned in this world.
struct SoundGroups {
    // std::less<> lets find take a string_view directly, and map nodes stay put, so references
    // from Get survive later additions.
    std::map<std::string, SoundGroup, std::less<>> groups;
};

std::map<std::string, SoundGroup, std::less<>>& Groups() { return WorldState<SoundGroups>().groups; }

}  // namespace

SoundGroup& SoundGroup::Get(std::string_view name) {
    auto& groups = Groups();
    if (auto it = groups.find(name); it != groups.end()) return it->second;
    return groups.emplace(std::string(name), SoundGroup(std::string(name))).first->second;
}

SoundGroup* SoundGroup::Find(std::string_view name) {
    auto& groups = Groups();
    const auto it = groups.find(name);
    return it != groups.end() ? &it->second : nullptr;
}

}  // namespace dh
