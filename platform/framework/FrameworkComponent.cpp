#include "platform/framework/FrameworkComponent.h"

#include "platform/framework/Framework.h"

namespace dh {

void FrameworkComponent::Awake() {
    Framework::Resource().SetRoot(resourceRoot);
    Framework::WebRequest().SetTimeout(webRequestTimeout);
    Framework::Start();
}

}  // namespace dh
