/*
 * Compares a detail's tag, when it awakes, with one switch in the world state. The static methods
 * only overwrite that switch, so they affect details created afterwards, and a second Disable
 * replaces the first tag.
 */
#include "run/RenderDetail.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

namespace dh {

namespace {

// Which tag of details is switched off.
struct DetailSwitch {
    std::string tagDisabled;
};

}  // namespace

std::string& RenderDetail::TagDisabled() { return WorldState<DetailSwitch>().tagDisabled; }

void RenderDetail::Reflect(TypeBuilder<RenderDetail>& t) { t.Field("tagRender", &RenderDetail::tagRender); }

void RenderDetail::Disable(const std::string& tagRender) { TagDisabled() = tagRender; }
void RenderDetail::DisableAll() { TagDisabled() = ALL; }
void RenderDetail::EnableAll() { TagDisabled().clear(); }

void RenderDetail::Awake() {
    // An empty switch disables nothing; without that check it would match details with an empty
    // tag.
    const bool disabled = TagDisabled() == ALL || (!TagDisabled().empty() && TagDisabled() == tagRender);
    if (disabled) Destroy(&GetGameObject());
    else Destroy(this);
}

}  // namespace dh
