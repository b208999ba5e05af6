/*
 * Reads the clip reference as usual, then defers a check that fails the load if the named sound
 * resolved to a silent clip.
 */
#include "weapons/WeaponSound.h"

#include <nlohmann/json.hpp>

namespace dh {

void FieldTraits<WeaponSound>::Read(const nlohmann::json& j, WeaponSound& out, LoadContext& ctx) {
    FieldTraits<Ref<AudioClip>>::Read(j, out, ctx);
    if (!j.is_string()) return;
    // Copied now, since ctx may describe another field when the deferred check runs.
    const std::string name = j.get<std::string>(), where = ctx.objectPath, field = ctx.fieldName;
    WeaponSound* target = &out;
    // Runs after the reference itself is resolved.
    ctx.Defer([target, name, where, field, &ctx] {
        if (!*target || !(*target)->IsSilent()) return;
        ctx.objectPath = where;
        ctx.fieldName = field;
        ctx.Fail("no sound '" + name + "'");
    });
}

}  // namespace dh
