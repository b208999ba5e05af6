#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace dh {

class Sprite;
class Texture2D;

// One damaged copy of a sprite or texture: what it was made from, the copy, and the
// damages applied to get it (the newest last).
class ObjectDamage {
public:
    ObjectDamage() = default;
    ObjectDamage(Object* source, Object* created, std::string_view group, std::string_view idDamage);
    // The damages of `damagesSource` followed by `idDamage`.
    ObjectDamage(Object* source, Object* created, std::string_view group, std::string_view idDamage,
                 const std::vector<std::string>& damagesSource);

    Ref<Object> source;
    Ref<Object> created;
    std::vector<std::string> listID;
    std::string group;  // trimmed

    Texture2D* sourceTexture() const;
    Texture2D* texture() const;
    Sprite* sourceSprite() const;
    Sprite* sprite() const;

    bool CheckID(std::string_view id) const;
    // "[A][B]".
    std::string GetListID() const;
    // Same group and source, holding `idNextDamage` and every damage of `idDamage`.
    bool IsCopy(const Object* sourceTex, const std::vector<std::string>& idDamage, std::string_view idNextDamage,
                std::string_view groupDamage) const;
    // The one-damage copy of `sourceTex` with exactly `idDamage`.
    bool IsCopy(const Object* sourceTex, std::string_view idDamage, std::string_view groupDamage) const;
    // `texSourceCurrent` is this entry's source or copy, and the copy holds `idDamage`.
    bool IsCreated(const Object* texSourceCurrent, std::string_view idDamage, std::string_view groupDamage) const;
};

// Surrounding white space removed.
std::string_view TrimText(std::string_view text);

}  // namespace dh
