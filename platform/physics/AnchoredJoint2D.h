#pragma once

#include "platform/physics/Joint2D.h"

namespace dh {

// A joint with an anchor point on each body: `anchor` in the own object's space and
// `connectedAnchor` in the connected object's space (in world space when there is no
// connected body). With `autoConfigureConnectedAnchor` the connected anchor is put where
// the own anchor lies when the joint takes effect.
class AnchoredJoint2D : public Joint2D {
public:
    static void Reflect(TypeBuilder<AnchoredJoint2D>& t);

    Vector2 Anchor() const { return anchor; }
    void SetAnchor(Vector2 value);
    Vector2 ConnectedAnchor() const { return connectedAnchor; }
    void SetConnectedAnchor(Vector2 value);
    bool AutoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool value);
    // The own anchor in world space.
    Vector2 WorldAnchor() const;

protected:
    struct BodyAnchors {
        Vector2 own, other;  // in the Box2D bodies' local spaces
    };
    // Resolves both anchors (filling in the connected one when auto-configured).
    BodyAnchors Anchors(const b2Body& own, const b2Body& other);
    // Fills what every anchored Box2D joint definition shares: bodies, anchors and
    // whether the two bodies still collide.
    template <class Def>
    void FillAnchored(Def& def, b2Body& own, b2Body& other) {
        const BodyAnchors anchors = Anchors(own, other);
        def.bodyA = &own;
        def.bodyB = &other;
        def.localAnchorA = {anchors.own.x, anchors.own.y};
        def.localAnchorB = {anchors.other.x, anchors.other.y};
        def.collideConnected = EnableCollision();
    }

private:
    Vector2 anchor{};
    Vector2 connectedAnchor{};
    bool autoConfigureConnectedAnchor = true;
};

}  // namespace dh
