/*
 * All components share one static tag, so each Disable replaces the previous choice, and a change
 * affects only the details that awake after it.
 */
#include "run/RenderDetail.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

namespace dh {

void RenderDetail::Reflect(TypeBuilder<RenderDetail>& t) { t.Field("tagRender", &RenderDetail::tagRender); }

std::string RenderDetail::tagDisabled;

void RenderDetail::Disable(const std::string& tagRender) { tagDisabled = tagRender; }
void RenderDetail::DisableAll() { tagDisabled = ALL; }
void RenderDetail::EnableAll() { tagDisabled.clear(); }

void RenderDetail::Awake() {
    // An empty tagDisabled disables nothing, not even a detail whose own tagRender is empty.
    const bool disabled = tagDisabled == ALL || (!tagDisabled.empty() && tagDisabled == tagRender);
    if (disabled) Destroy(&GetGameObject());
    else Destroy(this);
}

}  // namespace dh
