/*
 * Makes the render layer known to the type registry and the asset store. Core and input types are
 * registered first, and Renderer precedes the two types that name it as their base.
 */
#include "platform/render/RenderTypes.h"

#include "platform/core/AssetStore.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/InputTypes.h"
#include "platform/render/Camera.h"
#include "platform/render/Fonts.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Overlay.h"
#include "platform/render/Screen.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"

namespace dh {

void RegisterRenderTypes() {
    RegisterCoreTypes();
    RegisterInputTypes();
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<Texture2D>("Texture2D");
    registry.Register<Sprite>("Sprite");
    registry.Register<Material>("Material");
    registry.Register<Renderer, Behaviour>("Renderer");
    registry.Register<SpriteRenderer, Renderer>("SpriteRenderer");
    registry.Register<LineRenderer, Renderer>("LineRenderer");
    registry.Register<SortingGroup, Behaviour>("SortingGroup");
    registry.Register<Camera, Behaviour>("Camera");
    // The prefix selects the loader. Material::LoadAsset appends ".json" to its path itself, so it
    // has to be given a path without the extension.
    AssetStore::RegisterLoader("textures", Texture2D::LoadAsset, ".png");
    AssetStore::RegisterLoader("sprites", Sprite::LoadAsset);
    AssetStore::RegisterLoader("materials", Material::LoadAsset, ".json");
    // These three keep static state outside any object; the reset also drops queued overlay quads
    // and returns the screen to 1280x720.
    registry.AddStaticReset("render", [] {
        SortingLayers::Reset();
        Screen::Reset();
        Overlay::Clear();
    });
}

}  // namespace dh
