#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/render/Material.h"

namespace dh {

class DrawList;

// Base of everything drawn in the world: sorting and material.
// `SharedMaterial()` is the asset the renderer was given; `GetMaterial()` gives the
// renderer its own copy on first use and returns that from then on, as the engine's
// `material` does. With no material the default sprite material is used.
class Renderer : public Behaviour {
public:
    ~Renderer() override;

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    Material* SharedMaterial() const { return sharedMaterial.Get(); }
    void SetSharedMaterial(Material* m);
    Material* GetMaterial();
    // Gives the renderer its own copy of `source` and returns it.
    Material* SetMaterialInstance(const Material& source);
    // True when the material drawn is this renderer's own copy.
    bool HasMaterialInstance() const { return ownMaterial && sharedMaterial.Get() == ownMaterial.get(); }

    // Every live renderer, in the order they became live.
    static const std::vector<Renderer*>& All();

    // Adds this renderer's geometry to the frame.
    virtual void Collect(DrawList& list) const = 0;

    static void Reflect(TypeBuilder<Renderer>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Material> sharedMaterial;
    std::unique_ptr<Material> ownMaterial;
};

}  // namespace dh
