/*
 * Enters the animation classes in the shared type registry, each with its base type and a name.
 * The platform's core, animation, render and UI types are registered first, ahead of the classes
 * that build on them.
 */
#include "animation/AnimationTypes.h"

#include "animation/AnimationCurveClip.h"
#include "animation/AnimationImageUI.h"
#include "animation/AnimatorCurve.h"
#include "animation/AnimatorSprite.h"
#include "animation/AnimatorSpriteEvents.h"
#include "animation/AnimatorSynch.h"
#include "platform/anim/AnimTypes.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/UiTypes.h"

namespace dh {

void RegisterAnimationTypes() {
    RegisterCoreTypes();
    RegisterAnimTypes();
    RegisterRenderTypes();
    RegisterUiTypes();
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<AnimationCurveClip, DataAsset>("AnimationCurveClip");
    registry.Register<AnimatorCurve, Behaviour>("AnimatorCurve");
    registry.Register<AnimatorSprite, Behaviour>("AnimatorSprite");
    // The base is AnimatorSprite, not Behaviour: this class's own Reflect lists just its events,
    // and AnimatorSprite's lists the playback fields.
    registry.Register<AnimatorSpriteEvents, AnimatorSprite>("AnimatorSpriteEvents");
    registry.Register<AnimatorSynch, Behaviour>("AnimatorSynch");
    registry.Register<AnimationImageUI, Behaviour>("AnimationImageUI");
}

}  // namespace dh
