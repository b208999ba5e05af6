/*
 * Lets a wound throw particles at a steady or pulsing rate until its supply is used up. The
 * component sleeps from Awake until Enable, called directly, by name or through Activation, sets
 * its supply and wakes it. Update keeps the pulse and the timer and calls Emit, which takes a
 * particle through GetDropsList and then aims it, sets its floor and adds the body's movement. The
 * position in the pool is shared by the sources of a scene. Without a pool to draw from, a source
 * removes itself when its area starts.
 */
#include "gore/blood/SourceOfBlood.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

namespace dh {

namespace {

// The pool the sources draw from and where they are in it.
struct BloodSourceDraw {
    std::int32_t current = 0;
    BloodBase::Pool* listDrops = nullptr;
};

}  // namespace

std::int32_t& SourceOfBlood::Current() { return WorldState<BloodSourceDraw>().current; }
BloodBase::Pool*& SourceOfBlood::ListDrops() { return WorldState<BloodSourceDraw>().listDrops; }

void SourceOfBlood::Reflect(TypeBuilder<SourceOfBlood>& t) {
    t.Field("nameSource", &SourceOfBlood::nameSource)
        .Field("drops", &SourceOfBlood::drops)
        .Field("localPosition", &SourceOfBlood::localPosition)
        .Field("angle", &SourceOfBlood::angle)
        .Field("scaleAngleObject", &SourceOfBlood::scaleAngleObject)
        .Field("entity", &SourceOfBlood::entity)
        .Field("deviationAngle", &SourceOfBlood::deviationAngle)
        .Field("elementsInSeconds", &SourceOfBlood::elementsInSeconds)
        .Field("totalElements", &SourceOfBlood::totalElements)
        .Field("totalMax", &SourceOfBlood::totalMax)
        .Field("speedMin", &SourceOfBlood::speedMin)
        .Field("speedMax", &SourceOfBlood::speedMax)
        .Field("spreadSpeed", &SourceOfBlood::spreadSpeed)
        .Field("scale", &SourceOfBlood::scale)
        .Field("timePulse", &SourceOfBlood::timePulse)
        .Method("Enable", static_cast<void (SourceOfBlood::*)(const std::string&)>(&SourceOfBlood::Enable))
        .Method("Disable", &SourceOfBlood::Disable);
}

BloodBase* SourceOfBlood::GetDropsList(BloodBase& dropsSource) {
    BloodBase::Pool& pool = dropsSource.GetListObjects();
    ListDrops() = &pool;
    if (pool.empty()) return nullptr;
    const int size = static_cast<int>(pool.size());
    // Steps to the next slot and wraps, 3 becoming 0 in a pool of 4; the second modulo brings a
    // negative index back into range.
    Current() = ((Current() + 1) % size + size) % size;
    Ref<BloodBase>& slot = pool[static_cast<std::size_t>(Current())];
    // The pool fills on demand: an empty slot gets its copy the first time its turn comes.
    if (!slot) {
        GameObject* copy = dh::Instantiate(dropsSource.GetGameObject());
        copy->SetName(dropsSource.GetGameObject().Name() + "." + std::to_string(Current()));
        slot = copy->GetComponent<BloodBase>();
    } else if (slot->GetGameObject().ActiveInHierarchy()) {
        // The slot in turn is still in use, so the first free particle is taken instead. If none
        // is free, Current stays and that particle is recycled in the middle of its run.
        for (int i = 0; i < size; ++i) {
            const BloodBase* candidate = pool[static_cast<std::size_t>(i)].Get();
            if (candidate && !candidate->GetGameObject().ActiveInHierarchy()) {
                Current() = i;
                break;
            }
        }
    }
    BloodBase* particle = pool[static_cast<std::size_t>(Current())].Get();
    if (!particle) return nullptr;
    particle->OnGetDrops();
    return particle;
}

void SourceOfBlood::Awake() { SetEnabled(false); }

bool SourceOfBlood::HasDrops() const {
    // Asking for the pool also sizes it, so a limit of 0 shows up here as an empty pool.
    BloodBase* source = drops.Get();
    return source && !source->GetListObjects().empty();
}

void SourceOfBlood::OnStartArea(AreaDamage&) {
    if (!HasDrops()) {
        // Hit effects are off: no bleeding.
        dh::Destroy(this);
        return;
    }
    body = GetComponent<Rigidbody2D>();
    currentTimePulse = timePulse;
}

void SourceOfBlood::Activation(AreaDamage&) { Enable(); }

void SourceOfBlood::Enable() {
    if (HasDrops()) {
        SetEnabled(true);
        // Between updates movePartBody holds the last position, and during one it holds the
        // movement since. Setting it here keeps the first particle from getting a jump from an old
        // position.
        movePartBody = GetTransform().Position();
        if (totalMax > totalElements) totalElements = Random::Range(totalElements, totalMax);
        // Speed gained per remaining particle, cut to three decimals: speeds from 1 to 5 over 10
        // particles give 0.4.
        stepSpeed = totalElements > 0
                        ? std::floor((speedMax - speedMin) / static_cast<float>(totalElements) * 1000.0f) / 1000.0f
                        : 0.0f;
    }
    InvokeListener();
}

void SourceOfBlood::Enable(const std::string& name) {
    for (SourceOfBlood* wound : GetGameObject().GetComponents<SourceOfBlood>())
        if (wound->nameSource == name) wound->Enable();
}

void SourceOfBlood::Disable(const std::string& name) {
    for (SourceOfBlood* wound : GetGameObject().GetComponents<SourceOfBlood>())
        if (wound->nameSource == name) wound->SetEnabled(false);
}

void SourceOfBlood::Update() {
    const float dt = Time::deltaTime;
    // A positive pulse counts down while the wound bleeds, then flips to negative and counts up
    // through an equally long pause. A timePulse of 0.5 means half a second of each; 0 stays at 0
    // and bleeds without a break.
    if (currentTimePulse > 0.0f) {
        currentTimePulse -= dt;
        if (currentTimePulse <= 0.0f) currentTimePulse = -timePulse;
    } else if (currentTimePulse < 0.0f) {
        currentTimePulse += dt;
        if (currentTimePulse >= 0.0f) currentTimePulse = timePulse;
    }
    if (currentTimePulse >= 0.0f) timer += dt;
    const Vector3 here = GetTransform().Position();
    movePartBody = here - movePartBody;
    // At most one particle per update: 20 a second asks for more than 0.05 seconds on the timer,
    // which Emit sets back to 0.
    if (elementsInSeconds > 0 && timer > 1.0f / static_cast<float>(elementsInSeconds)) Emit();
    movePartBody = here;
    if (totalElements <= 0) dh::Destroy(this);
}

void SourceOfBlood::Emit() {
    const Transform& own = GetTransform();
    globalPosition = own.TransformPoint(localPosition);
    // scaleAngleObject sets how far the direction turns with the body: a rotation of 30 and an
    // angle of 90 give 120 at a scale of 1, and 90 at 0.
    angleGlobal = std::fmod(own.Rotation() * scaleAngleObject + static_cast<float>(angle), 360.0f);
    const float floorY = entity ? entity->Position().y : own.Position().y;
    // Throws when the angle lies between -30 and 210 degrees, or when the wound is less than 1
    // unit from floor height. Straight down, at 270, only the second can hold.
    if (std::abs(90.0f - angleGlobal) < 120.0f || std::abs(floorY - globalPosition.y) < 1.0f) {
        // With spreadSpeed the falling count slows the stream: from 1 to 5 over 10 particles, the
        // first leaves at 5 and the last at 1.4.
        speed = spreadSpeed ? speedMin + stepSpeed * static_cast<float>(totalElements)
                            : speedMin + Random::Value() * (speedMax - speedMin);
        if (BloodBase* drop = drops ? GetDropsList(*drops) : nullptr) {
            Transform& at = drop->GetTransform();
            at.SetPosition({globalPosition.x, globalPosition.y, at.Position().z});
            // Replaces the launch made by OnGetDrops; the body's movement is added afterwards, or
            // it would be lost here.
            drop->SetMove(speed, angleGlobal + static_cast<float>(Random::Range(-deviationAngle, deviationAngle)));
            drop->SetFloor(floorY);
            drop->AddSpeedBody(movePartBody.XY());
            drop->SetScale(scale, scale);
        }
    }
    // Timer and supply move on even when nothing was thrown, so a wound that can't throw still
    // runs out.
    timer = 0.0f;
    --totalElements;
}

}  // namespace dh
