#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

// Places floor decals of a requested type in one ring of `max`.
class DecalsOnFloor : public Behaviour {
public:
    struct TypeDecal {
        std::string type;
        Ref<GameObject> decal;
        static void Reflect(RecordFields<TypeDecal>& r);
    };

    static void Reflect(TypeBuilder<DecalsOnFloor>& t);

    std::int32_t max = 5;
    std::vector<TypeDecal> list;
    std::vector<Ref<GameObject>> decals;
    std::int32_t current = 0;

    // Null when no template has `type`.
    GameObject* AddDecal(Vector2 position, const std::string& type);

protected:
    void Start() override;
};

}  // namespace dh
