/*
 * Copies the scene's resource root and web timeout into the framework services on Awake, before
 * starting the update, so the settings are in place when it first runs.
 */
#include "platform/framework/FrameworkComponent.h"

#include "platform/core/TypeBuilder.h"
#include "platform/framework/Framework.h"

namespace dh {

void FrameworkComponent::Reflect(TypeBuilder<FrameworkComponent>& t) {
    t.Field("resourceRoot", &FrameworkComponent::resourceRoot)
        .Field("webRequestTimeout", &FrameworkComponent::webRequestTimeout);
}

void FrameworkComponent::Awake() {
    Framework::Resource().SetRoot(resourceRoot);
    Framework::WebRequest().SetTimeout(webRequestTimeout);
    Framework::Start();
}

}  // namespace dh
