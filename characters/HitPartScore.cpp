/*
 * Prices a contact by exact match of the part name; a name that matches neither pays the limb
 * rate.
 */
#include "characters/HitPartScore.h"

#include "gore/splicing/RigidbodyRender.h"
#include "platform/core/GameObject.h"

namespace dh {

HitPartScore HitPartScore::Of(const GameObject& objectHit, float scaleScoresBullet) {
    // A share of 0.25 becomes 0.5, so a head pays 5 money.
    const float s = scaleScoresBullet < 1.0f ? 2.0f * scaleScoresBullet : scaleScoresBullet;
    const std::string_view part = RigidbodyRender::PartName(objectHit.Name());
    if (part == "Голова") return {10.0f * s, 5.0f * s};
    if (part == "Тело") return {5.0f * s, 2.5f * s};
    return {2.0f * s, s};
}

}  // namespace dh
