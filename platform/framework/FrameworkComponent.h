#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/framework/BuiltinResources.h"
#include "platform/framework/WebRequestService.h"

namespace dh {

// Put on the application's root object: applies the framework settings of the scene
// and starts the framework update.
class FrameworkComponent : public Behaviour {
public:
    std::string resourceRoot = BuiltinResources::DefaultRoot;
    float webRequestTimeout = WebRequestService::DefaultTimeoutSeconds;

    static void Reflect(TypeBuilder<FrameworkComponent>& t);

protected:
    void Awake() override;
};

}  // namespace dh
