/*
 * Takes the player's place as the zombies' target by registering itself on waking, then tallies
 * strikes and scores and shows its state by tint.
 */
#include "characters/lab/StandInTarget.h"

#include <algorithm>

#include "characters/HitPartScore.h"
#include "characters/ZombieTargets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/SpriteRenderer.h"

namespace dh {

void StandInTarget::Reflect(TypeBuilder<StandInTarget>& t) { t.Field("strikesToFall", &StandInTarget::strikesToFall); }

void StandInTarget::Awake() { ZombieTargets::player = this; }

void StandInTarget::StrikeZombie() {
    ++strikes;
    flash = 0.15f;
    if (strikesToFall > 0 && strikes >= strikesToFall) isDead = true;
}

// Returns what is left of the score budget: with maxScores 10 and a hit worth 4, 6 remains. A
// budget of exactly zero adds nothing, and the result never drops below zero.
float StandInTarget::AddScoresHits(const GameObject& objectHit, float scaleScoresBullet, float maxScores, float scale) {
    if (maxScores == 0.0f) return 0.0f;
    const float score = HitPartScore::Of(objectHit, scaleScoresBullet).score * scale;
    scores += score;
    return std::max(0.0f, maxScores - score);
}

void StandInTarget::Update() {
    SpriteRenderer* look = GetComponent<SpriteRenderer>();
    if (!look) return;
    flash = std::max(0.0f, flash - Time::deltaTime);
    // The grey of a fallen post takes precedence over the strike flash.
    look->color = isDead         ? Color{0.4f, 0.4f, 0.4f, 1.0f}
                  : flash > 0.0f ? Color{1.0f, 0.45f, 0.4f, 1.0f}
                                 : Color::White();
}

}  // namespace dh
