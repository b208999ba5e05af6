#pragma once

#include <limits>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit2D.h"

namespace dh {

class Collider2D;

// Queries of the loaded scene's physics world and the physics settings
// (assets/settings/physics.json: "gravity", "queriesHitTriggers",
// "queriesStartInColliders" and "ignoreLayerCollisions", a list of layer-name pairs
// that pass through each other; every pair collides unless listed).
//
// Queries see what the components say now: colliders and bodies enabled, disabled or
// changed through their setters count at once, and transforms moved by game code are
// read at each physics step and at the first query after it or in a new frame. Code that
// moves colliders and queries them again in the same frame calls SyncTransforms().
class Physics2D {
public:
    static constexpr unsigned AllLayers = 0xFFFFFFFFu;
    static constexpr unsigned IgnoreRaycastLayer = 1u << 2;
    static constexpr unsigned DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Every collider the ray meets within `distance`, nearest first; one contact per
    // collider (its nearest), colliders containing the origin first at distance 0.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity,
                                                unsigned layerMask = DefaultRaycastLayers);
    // The same into `results` (cleared first); returns the number of contacts.
    static int RaycastAll(Vector2 origin, Vector2 direction, float distance, unsigned layerMask,
                          std::vector<RaycastHit2D>& results);
    // The nearest contact, or an empty hit.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                                unsigned layerMask = DefaultRaycastLayers);

    static Collider2D* OverlapPoint(Vector2 point, unsigned layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, unsigned layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vector2 center, float radius, unsigned layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                     unsigned layerMask = DefaultRaycastLayers);

    static Vector2 Gravity();
    static void SetGravity(Vector2 value);
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    static bool QueriesStartInColliders();
    static void SetQueriesStartInColliders(bool value);

    // The collision matrix: layers that ignore each other make no contacts.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // The layers that `layer` collides with.
    static unsigned GetLayerCollisionMask(int layer);

    // Reads moved transforms into the physics world now.
    static void SyncTransforms();

    // Forgets the settings (read again on next use) and the physics world.
    static void Reset();
};

}  // namespace dh
