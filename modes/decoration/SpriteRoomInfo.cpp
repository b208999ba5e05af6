/*
 * Keeps a list of decoration looks in world state and copies them to and from sprite renderers.
 * Add stores a look under a hash of the scene and object names, and Load searches by the same
 * hash. The scene part comes from the active scene, so both must run while the object's own scene
 * is active. Records stay until removed singly, by scene or all together.
 */
#include "modes/decoration/SpriteRoomInfo.h"

#include <cstdint>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"

namespace dh {

namespace {

// The decorations placed so far, kept while the game runs.
struct RoomDecorationRecords {
    std::vector<SpriteRoomInfo> objects;
};

}  // namespace

std::vector<SpriteRoomInfo>& SpriteRoomInfo::Objects() { return WorldState<RoomDecorationRecords>().objects; }

namespace {

// FNV-1a: stable for the whole run, which is all the memory needs.
std::uint32_t HashOf(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (const char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

std::uint32_t SceneHash() { return HashOf(World::Current().ActiveScene().Name()); }

}  // namespace

int SpriteRoomInfo::GetHash(const Transform& transform) {
    // Unsigned addition wraps on overflow. Objects of one name in one scene get the same hash.
    return static_cast<int>(SceneHash() + HashOf(transform.GetGameObject().Name()));
}

bool SpriteRoomInfo::Load(SpriteRenderer& render) {
    const int own = GetHash(render.GetTransform());
    for (const SpriteRoomInfo& info : Objects()) {
        // The first match wins when several records carry the same hash.
        if (info.hash != own) continue;
        render.GetTransform().SetPosition(info.position);
        render.GetTransform().SetRotation(info.rotation);
        render.sprite = info.sprite;
        render.flipX = info.flipX;
        render.flipY = info.flipY;
        return true;
    }
    return false;
}

void SpriteRoomInfo::Add(const SpriteRenderer& render) {
    SpriteRoomInfo info;
    info.sceneHashCode = static_cast<int>(SceneHash());
    info.hash = GetHash(render.GetTransform());
    info.position = render.GetTransform().Position();
    info.rotation = render.GetTransform().Rotation();
    info.sprite = render.sprite;
    info.flipX = render.flipX;
    info.flipY = render.flipY;
    // No search for an existing record is made here; SpriteRoom calls this only after Load has
    // returned false.
    Objects().push_back(info);
}

void SpriteRoomInfo::Reset() { Objects().clear(); }

void SpriteRoomInfo::ResetCurrentScene() {
    const int scene = static_cast<int>(SceneHash());
    std::erase_if(Objects(), [scene](const SpriteRoomInfo& info) { return info.sceneHashCode == scene; });
}

void SpriteRoomInfo::Remove(const SpriteRoomInfo& info) {
    for (SpriteRoomInfo& record : Objects()) {
        if (record.hash != info.hash) continue;
        // The last record fills the gap, which avoids shifting the rest but changes their order.
        // The return must follow at once, as pop_back invalidates the loop's end.
        record = Objects().back();
        Objects().pop_back();
        return;
    }
}

}  // namespace dh
