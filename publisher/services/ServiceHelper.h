#pragma once

#include <string>
#include <typeinfo>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"

namespace KorvelGame {

// Makes the exchangeable worker of a publisher service: a copy of the scene's template
// when there is one, else a new object with a component of the named class. The worker's
// object gets `objectName` and lives under `parent`. Null, with an error, when the class
// is unknown or is no `Base`.
class ServiceHelper {
public:
    template <class Base>
    static Base* Create(dh::Transform& parent, Base* customTemplate, const std::string& typeName,
                        const std::string& objectName) {
        dh::GameObject* object = nullptr;
        if (customTemplate) {
            object = dh::Instantiate(customTemplate->GetGameObject(), &parent);
        } else {
            const dh::TypeInfo* type = dh::TypeRegistry::Instance().Find(typeName);
            const dh::TypeInfo* base = dh::FindTypeInfo(typeid(Base));
            if (!type || type->IsAbstract() || !base || !type->IsA(*base)) {
                dh::Log::Error("Can not create helper '" + typeName + "' for " + objectName + ".");
                return nullptr;
            }
            object = dh::GameObject::Create(objectName, &parent);
            object->AddComponent(*type);
        }
        if (!object) return nullptr;
        object->SetName(objectName);
        return object->GetComponent<Base>();
    }
};

}  // namespace KorvelGame
