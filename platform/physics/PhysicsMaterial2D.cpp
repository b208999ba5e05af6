/*
 * Loads surface materials from JSON and compares them by name. The registered loader reads the
 * file, reports an absent one by returning null, and otherwise lets the field table from Reflect
 * fill a new material. That table is looked up in the type registry, so the type has to be
 * registered before the first load.
 */
#include "platform/physics/PhysicsMaterial2D.h"

#include <nlohmann/json.hpp>

#include "platform/core/AssetStore.h"
#include "platform/core/JsonFile.h"
#include "platform/core/LoadContext.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/TypeRegistry.h"

namespace dh {

void PhysicsMaterial2D::Reflect(TypeBuilder<PhysicsMaterial2D>& t) {
    t.Field("friction", &PhysicsMaterial2D::friction).Field("bounciness", &PhysicsMaterial2D::bounciness);
}

void PhysicsMaterial2D::RegisterLoader() {
    AssetStore::RegisterLoader("physics",
                               [](const std::string& name, const std::string& path) -> std::unique_ptr<Object> {
                                   const JsonFile file = JsonFile::Read(path + ".json");
                                   if (file.Missing()) {
                                       Log::Error("Physics material not found: " + file.Name());
                                       return nullptr;
                                   }
                                   LoadContext ctx(file.Name());
                                   ctx.objectPath = name;
                                   if (!file.Root().is_object())
                                       ctx.Fail("expected {\"friction\": f, \"bounciness\": b}");
                                   auto material = std::make_unique<PhysicsMaterial2D>();
                                   // RegisterPhysicsTypes registers the type ahead of this loader,
                                   // so the lookup finds it.
                                   const TypeInfo* type = TypeRegistry::Instance().Find(typeid(PhysicsMaterial2D));
                                   type->Read(*material, file.Root(), ctx, {"type"});
                                   return material;
                               });
}

bool PhysicsMaterial2D::SameName(const PhysicsMaterial2D* a, const PhysicsMaterial2D* b) {
    // With one side null the pointers differ and the answer is false.
    if (!a || !b) return a == b;
    return a == b || a->Name() == b->Name();
}

std::string PhysicsMaterial2D::ShortName() const {
    const std::string& full = Name();
    const auto slash = full.rfind('/');
    // For "physics/flesh" the slash is at 7, so the text from 8 on is returned; a name without a
    // slash comes back whole.
    return slash == std::string::npos ? full : full.substr(slash + 1);
}

}  // namespace dh
