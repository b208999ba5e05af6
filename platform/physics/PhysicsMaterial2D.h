#pragma once

#include <string>

#include "platform/core/DataAsset.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

// Surface of a collider, shared by every collider that names it: assets/physics/NAME.json
// holds {"friction": f, "bounciness": b}, loaded as "physics/NAME". Materials are told
// apart by name, so two loads of one file, or a copy, count as the same material.
class PhysicsMaterial2D : public DataAsset {
public:
    static constexpr float defaultFriction = 0.4f;
    static constexpr float defaultBounciness = 0.0f;

    static void Reflect(TypeBuilder<PhysicsMaterial2D>& t);
    // Adds the "physics" loader to the asset store.
    static void RegisterLoader();
    // True when both are missing or both carry the same name.
    static bool SameName(const PhysicsMaterial2D* a, const PhysicsMaterial2D* b);

    // The file's name without its folder: "flesh" for "physics/flesh".
    std::string ShortName() const;

    float friction = defaultFriction;
    float bounciness = defaultBounciness;
};

}  // namespace dh
