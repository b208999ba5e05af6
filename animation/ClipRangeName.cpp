/*
 * Reads a range name as a plain string, then checks, once references are resolved, that the
 * AnimatorCurve found from the same object has a clip with that label. An empty name is accepted
 * unchecked.
 */
#include "animation/ClipRangeName.h"

#include "animation/AnimationCurveClip.h"
#include "animation/AnimatorCurve.h"
#include "platform/core/AssetStore.h"

namespace dh {

void FieldTraits<ClipRangeName>::Read(const nlohmann::json& j, ClipRangeName& out, LoadContext& ctx) {
    FieldTraits<std::string>::Read(j, out.name, ctx);
    if (out.name.empty()) return;
    // Copied by value, because the deferred check runs after this call, when the context may
    // describe another field.
    const std::string name = out.name, where = ctx.objectPath, field = ctx.fieldName;
    // Deferred twice: the animator's own clip reference is resolved in the first round.
    ctx.Defer([&ctx, name, where, field] {
        ctx.Defer([&ctx, name, where, field] {
            // Restores the position, so a failure is reported against the field that holds the
            // name.
            ctx.objectPath = where;
            ctx.fieldName = field;
            const GameObject* holder = ctx.FindByPath(where);
            const AnimatorCurve* animator = holder ? holder->GetComponentInChildren<AnimatorCurve>(true) : nullptr;
            const AnimationCurveClip* clip = animator ? animator->clip.Get() : nullptr;
            if (!clip) ctx.Fail("no curve clip holds the range '" + name + "'");
            if (!clip->HasKeyframe(name)) {
                const std::string* clipName = AssetStore::NameOf(clip);
                ctx.Fail("the clip '" + (clipName ? *clipName : std::string("?")) + "' has no range '" + name + "'");
            }
            ctx.fieldName.clear();
        });
    });
}

}  // namespace dh
