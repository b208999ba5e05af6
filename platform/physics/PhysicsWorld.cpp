/*
 * Keeps one Box2D world matched to the registered bodies, colliders and joints. Changes raise
 * dirty flags, which Build and BuildJoints work off in a fixed order: bodies, fixtures, masses,
 * then joints, since each kind needs the ones before it. A step builds, reads moved transforms,
 * applies move targets, runs Box2D, writes the poses back, breaks overloaded joints and last
 * delivers the contact events queued meanwhile. Queries share the build and scan but do not step.
 * Components and Box2D objects point at each other with raw pointers, so whichever side goes first
 * must clear the other's.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactListener2D.h"
#include "platform/physics/Joint2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace dh {
namespace {

// Null until the first Get and after Drop. Get replaces it when another World is current or its
// step hook is gone.
std::unique_ptr<PhysicsWorld> instance;

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;
// Slack for comparing shape frames. They are recomputed from world matrices, so rounding alone
// would otherwise rebuild the fixtures of objects that merely moved or turned.
constexpr float frameTolerance = 1e-4f;

// Box2D stops on polygons whose points it welds together; such slivers are left out.
bool UsablePolygon(const std::vector<Vector2>& p) {
    // Box2D accepts from 3 to b2_maxPolygonVertices points.
    if (p.size() < 3 || p.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) return false;
    float area = 0;
    // Starting j at the last point includes the closing edge. The sum is twice the signed area:
    // the square (0,0), (1,0), (1,1), (0,1) gives 2, hence the half below, and fabs makes the
    // winding irrelevant.
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        area += p[j].x * p[i].y - p[i].x * p[j].y;
        if (Vector2::Distance(p[i], p[j]) < b2_linearSlop) return false;
    }
    return std::fabs(area) * 0.5f > b2_linearSlop * b2_linearSlop;
}

// Puts the frame above the low 32 bits and the step count in them, so a new frame or a new step
// changes the stamp: frame 2 with 5 steps gives 8589934597.
long long Stamp(long long steps) { return static_cast<long long>(Time::frameCount) * (1LL << 32) + steps; }

}  // namespace

b2BodyType ToB2Type(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    // Leaves the switch, so a value outside the enum also becomes a dynamic body.
    case RigidbodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

// One enter or exit, kept until the step is over. The colliders are held by Ref because either may
// be destroyed before delivery; points stay empty for triggers and for exits.
struct PhysicsWorld::ContactEvent {
    Ref<Collider2D> a, b;
    bool begin = true;
    bool trigger = false;
    int pointCount = 0;
    Vector2 points[b2_maxManifoldPoints]{};
    Vector2 velocityA{}, velocityB{};
};

// Contact filtering by the layer matrix, and contact events queued for after the step.
class PhysicsWorld::Events : public b2ContactListener, public b2ContactFilter {
public:
    explicit Events(PhysicsWorld& w) : world(w) {}

    // Replaces Box2D's own category and mask test, so filter bits on fixtures have no effect. A
    // fixture without a collider collides with whatever is not dormant.
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        const Collider2D* a = PhysicsWorld::ColliderOf(fa);
        const Collider2D* b = PhysicsWorld::ColliderOf(fb);
        if ((a && a->dormant) || (b && b->dormant)) return false;
        return !a || !b || !Physics2D::GetIgnoreLayerCollision(a->filterLayer, b->filterLayer);
    }
    void BeginContact(b2Contact* contact) override { Queue(*contact, true); }
    void EndContact(b2Contact* contact) override { Queue(*contact, false); }

    // Needed when the Box2D world is dropped: its contacts then vanish without EndContact, and
    // counts left behind would swallow later enters.
    void Clear() { touching.clear(); }

private:
    // Turns fixture contacts into collider contacts by counting per pair. A two-piece collider
    // landing on a floor goes 0 to 1 (enter sent), 1 to 2 (silent), and on leaving 2 to 1
    // (silent), 1 to 0 (exit sent).
    void Queue(b2Contact& contact, bool begin) {
        Collider2D* a = PhysicsWorld::ColliderOf(contact.GetFixtureA());
        Collider2D* b = PhysicsWorld::ColliderOf(contact.GetFixtureB());
        if (!a || !b || a == b) return;
        // Colliders made of several pieces touch once, however many pieces meet.
        const Pair key{std::min(a->InstanceId(), b->InstanceId()), std::max(a->InstanceId(), b->InstanceId())};
        auto at = std::lower_bound(touching.begin(), touching.end(), key,
                                   [](const Touch& t, const Pair& k) { return t.pair < k; });
        if (at == touching.end() || at->pair != key) at = touching.insert(at, Touch{key, 0});
        const int count = at->count += begin ? 1 : -1;
        if (begin ? count != 1 : count != 0) {
            // An end with no recorded begin has just inserted an entry that now stands at -1;
            // dropping it lets the next begin count from 0 again.
            if (count <= 0) touching.erase(at);
            return;
        }
        if (!begin) touching.erase(at);
        ContactEvent e;
        e.a = a;
        e.b = b;
        e.begin = begin;
        e.trigger = contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
        // Sensors have no contact points in Box2D, and the manifold is read now because the
        // contact may change or be gone by delivery.
        if (begin && !e.trigger) {
            b2WorldManifold manifold;
            contact.GetWorldManifold(&manifold);
            e.pointCount = contact.GetManifold()->pointCount;
            for (int i = 0; i < e.pointCount; ++i) e.points[i] = FromB2(manifold.points[i]);
        }
        // Taken at the moment of contact, since the solver may have changed the velocities by the
        // time listeners run.
        e.velocityA = FromB2(contact.GetFixtureA()->GetBody()->GetLinearVelocity());
        e.velocityB = FromB2(contact.GetFixtureB()->GetBody()->GetLinearVelocity());
        world.contactEvents.push_back(std::move(e));
    }

    using Pair = std::pair<int, int>;  // collider instance ids, smaller first
    struct Touch {
        Pair pair;
        int count;  // Box2D contacts between the two
    };

    PhysicsWorld& world;
    // Sorted by pair; a flat list keeps its room, so pairs that keep meeting and parting
    // (corpses on the floor) cost no allocation.
    std::vector<Touch> touching;
};

// Box2D removes the joints and fixtures of a body it destroys; their components learn
// of it here and are made again once their bodies exist.
class PhysicsWorld::Goodbyes : public b2DestructionListener {
public:
    explicit Goodbyes(PhysicsWorld& w) : world(w) {}

    // Box2D calls this only for joints that go down with a body. An explicit b2World::DestroyJoint
    // sends no goodbye, so DestroyJoint clears the pointer itself.
    void SayGoodbye(b2Joint* joint) override {
        if (auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) {
            j->joint = nullptr;
            world.jointsDirty = true;
        }
    }
    void SayGoodbye(b2Fixture* fixture) override {
        if (Collider2D* c = PhysicsWorld::ColliderOf(fixture)) {
            std::erase(c->fixtures, fixture);
            c->needsRebuild = true;
            world.structureDirty = true;
        }
    }

private:
    PhysicsWorld& world;
};

// Moves the object to a body's pose, keeping its z, and returns the world map it really ended up
// with, which WriteBack stores for the next scan to compare with. The remainder picks the shorter
// turn: from -3.1 to 3.1 radians the difference of 6.2 becomes about -0.08.
Affine2D PlaceTransform(Transform& t, Vector2 position, float radians) {
    // Turn the drawn axis onto the body's; under a mirrored parent that is the opposite
    // turn of the local rotation. The axes do not depend on where the object stands, so
    // the turn is read before the move and the world map is made once, after both.
    const float turn = std::remainder(radians - t.LocalToWorldMatrix().Angle(), 2.0f * Mathf::Pi);
    const Transform* parent = t.Parent();
    const float sign = parent && parent->LocalToWorldMatrix().Det() < 0 ? -1.0f : 1.0f;
    t.SetPosition({position.x, position.y, t.Position().z});
    t.SetLocalRotation(t.LocalRotation() + sign * turn * Mathf::Rad2Deg);
    return t.LocalToWorldMatrix();
}

// ---------------------------------------------------------------------------------
// The instance

PhysicsWorld::PhysicsWorld() : events(std::make_unique<Events>(*this)), goodbyes(std::make_unique<Goodbyes>(*this)) {
    // The listeners are made in the initializer list because MakeBox2D hands their pointers to the
    // new world.
    MakeBox2D();
}

// Components outlive this object, so their Box2D pointers and registered flags are cleared here; a
// later Add then registers them with the next instance.
PhysicsWorld::~PhysicsWorld() {
    DetachAll();
    for (Collider2D* c : colliders) c->registered = c->dormant = false;
    for (Joint2D* j : joints) j->registered = false;
    // An expired token means the World has already dropped the hook, and owner may no longer point
    // to a live World.
    if (!hookAlive.expired()) owner->RemovePhaseHook(hookId);
}

// Main way in: creates the instance, hooks its Step into the running World and follows scene
// changes. References to the instance must not be kept across World changes, as it may be replaced
// here.
PhysicsWorld& PhysicsWorld::Get() {
    World& running = World::Current();
    if (instance && (instance->hookAlive.expired() || instance->owner != &running)) instance.reset();
    if (!instance) {
        instance.reset(new PhysicsWorld());
        instance->owner = &running;
        // After this block only the hook's lambda holds the token, so hookAlive expires exactly
        // when the World lets go of the hook.
        auto alive = std::make_shared<int>(0);
        instance->hookAlive = alive;
        PhysicsWorld* self = instance.get();
        instance->hookId = running.AddPhaseHook(FramePhase::PhysicsStep,
                                                [alive, self] { self->Step(Time::fixedDeltaTime); });
    }
    instance->EnsureScene();
    return *instance;
}

// May be null. Unlike Get it neither creates an instance nor checks the World or scene.
PhysicsWorld* PhysicsWorld::Existing() { return instance.get(); }

void PhysicsWorld::Drop() { instance.reset(); }

// The first call only records the scene; from then on a different active scene swaps the Box2D
// world.
void PhysicsWorld::EnsureScene() {
    const Scene* now = &owner->ActiveScene();
    if (scene == now) return;
    if (scene) {
        // A new scene gets a fresh Box2D world; objects kept across the load are made again.
        DetachAll();
        MakeBox2D();
    }
    scene = now;
}

// Replacing box2d frees the bodies, fixtures and joints of the old world, so DetachAll must have
// run first. Ground belonged to that world too and is forgotten.
void PhysicsWorld::MakeBox2D() {
    box2d = std::make_unique<b2World>(ToB2(Physics2D::Gravity()));
    box2d->SetContactListener(events.get());
    box2d->SetContactFilter(events.get());
    box2d->SetDestructionListener(goodbyes.get());
    ground = nullptr;
}

// Makes the components forget their Box2D objects without destroying these one by one; the caller
// drops the whole world next. Registrations stay, and the raised flags have everything made again.
void PhysicsWorld::DetachAll() {
    for (Joint2D* j : joints) j->joint = nullptr;
    for (Collider2D* c : colliders) {
        c->fixtures.clear();
        c->ownBody = nullptr;
        c->attached = nullptr;
        c->needsRebuild = true;
    }
    for (Rigidbody2D* b : bodies) {
        if (b->body) {
            // Saved because CreateBody starts the replacement body with these values, so motion
            // carries on across the swap.
            b->velocity = FromB2(b->body->GetLinearVelocity());
            b->angularVelocity = b->body->GetAngularVelocity() * Mathf::Rad2Deg;
        }
        b->body = nullptr;
        b->colliders.clear();
    }
    ground = nullptr;
    contactEvents.clear();
    events->Clear();
    structureDirty = jointsDirty = true;
}

// A default body definition is static and at the origin, so joints without a connected body get a
// fixed partner. Made on first need, once per Box2D world.
b2Body& PhysicsWorld::Ground() {
    if (!ground) {
        b2BodyDef def;
        ground = box2d->CreateBody(&def);
    }
    return *ground;
}

// ---------------------------------------------------------------------------------
// Registration

void PhysicsWorld::Add(Rigidbody2D& b) {
    // Adding twice is harmless to the list. The Box2D body itself is made by the next Build, and
    // depthsDirty is raised because appending breaks the parents-first order.
    if (std::find(bodies.begin(), bodies.end(), &b) == bodies.end()) bodies.push_back(&b);
    structureDirty = depthsDirty = true;
    // Colliders below may have been static or on a body further up until now.
    for (Collider2D* c : b.GetGameObject().GetComponentsInChildren<Collider2D>(true))
        if (c->registered) c->needsRebuild = true;
}

// DestroyBody marks the attached colliders, so the next Build moves them to a body further up or
// to static bodies of their own.
void PhysicsWorld::Remove(Rigidbody2D& b) {
    DestroyBody(b);
    std::erase(bodies, &b);
}

// Takes a new collider or wakes a dormant one. Waking keeps the fixtures, which spares a rebuild
// for objects that are switched off and on often.
void PhysicsWorld::Add(Collider2D& c) {
    if (c.registered && c.dormant) {
        // Back from sleep: the fixtures rejoin as they are unless the object moved on its
        // body, changed layer or its body changed meanwhile.
        c.dormant = false;
        // Scans pass over dormant colliders, so a changed layer or place is noticed only here;
        // this may set needsRebuild.
        TrackTransform(c);
        if (c.needsRebuild) {
            structureDirty = true;
            return;
        }
        for (b2Fixture* f : c.fixtures) f->Refilter();
        // Asks Step to look for new pairs before it runs. An earlier request is kept even if this
        // collider has no fixtures.
        pairsDue = !c.fixtures.empty() || pairsDue;
        if (c.attached) {
            c.attached->massDirty = true;
            structureDirty = true;
        }
        return;
    }
    if (!c.registered) colliders.push_back(&c);
    c.registered = true;
    c.dormant = false;
    c.needsRebuild = true;
    structureDirty = true;
}

// Disables a collider but leaves its fixtures on the body. It stays registered, and its share of
// centre and inertia is taken out by the next ApplyMass.
void PhysicsWorld::Sleep(Collider2D& c) {
    if (!c.registered || c.dormant) return;
    c.dormant = true;
    // The contact filter now turns its contacts down, which ends those that touch.
    for (b2Fixture* f : c.fixtures) f->Refilter();
    if (c.attached) {
        c.attached->massDirty = true;
        structureDirty = true;
    }
}

void PhysicsWorld::Remove(Collider2D& c) {
    ClearFixtures(c);
    c.registered = c.dormant = false;
    std::erase(colliders, &c);
}

void PhysicsWorld::Add(Joint2D& j) {
    if (!j.registered) joints.push_back(&j);
    j.registered = true;
    jointsDirty = true;
}

void PhysicsWorld::Remove(Joint2D& j) {
    DestroyJoint(j);
    j.registered = false;
    std::erase(joints, &j);
}

// Only marks, so several setter calls before the next step or query cost one rebuild.
void PhysicsWorld::Changed(Collider2D& c) {
    c.needsRebuild = true;
    structureDirty = true;
}

// The old joint goes at once, because TryCreateJoint passes over a joint that still has its Box2D
// side.
void PhysicsWorld::Changed(Joint2D& j) {
    DestroyJoint(j);
    jointsDirty = true;
}

void PhysicsWorld::MassChanged(Rigidbody2D& b) { ApplyMass(b); }

// Box2D asks the filter when it makes a pair or when a contact is flagged, so touching pairs would
// ignore a changed layer matrix without this.
void PhysicsWorld::RefilterAll() {
    for (Collider2D* c : colliders)
        for (b2Fixture* f : c->fixtures) f->Refilter();
}

// ---------------------------------------------------------------------------------
// Box2D objects

void PhysicsWorld::CreateBody(Rigidbody2D& b) {
    // The body takes only position and rotation from this map; scale and shear go into shapeFrame
    // below.
    const Affine2D w = b.GetTransform().LocalToWorldMatrix();
    const float angle = w.Angle();
    b2BodyDef def;
    def.type = ToB2Type(b.bodyType);
    def.position = {w.tx, w.ty};
    def.angle = angle;
    def.enabled = b.simulated;
    def.gravityScale = b.gravityScale;
    def.linearDamping = b.drag;
    def.angularDamping = b.angularDrag;
    def.fixedRotation = b.freezeRotation;
    def.linearVelocity = ToB2(b.velocity);
    def.angularVelocity = b.angularVelocity * Mathf::Deg2Rad;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
    b.body = box2d->CreateBody(&def);
    // Baseline for ScanBody: a transform that still equals it has not been moved by game code.
    b.syncedWorld = w;
    b.syncedAngle = angle;
    // What is left of the world map once position and rotation are taken out. An object at (5, 0),
    // turned by 30 degrees and scaled by 2, leaves a plain scale of 2, which is then built into
    // the shapes.
    b.shapeFrame = Affine2D::Pose({w.tx, w.ty}, angle).Inverse().Then(w);
    b.massDirty = true;
    // Joints that were waiting for this body can now be tried again.
    jointsDirty = true;
}

// Keeps the velocities for a later CreateBody. Unless the component is also removed from the list,
// the next Build makes the body again.
void PhysicsWorld::DestroyBody(Rigidbody2D& b) {
    if (!b.body) return;
    b.velocity = FromB2(b.body->GetLinearVelocity());
    b.angularVelocity = b.body->GetAngularVelocity() * Mathf::Rad2Deg;
    box2d->DestroyBody(b.body);  // its fixtures and joints say goodbye
    b.body = nullptr;
    // Colliders that produced no fixtures get no goodbye, so they are detached and marked here as
    // well.
    for (Collider2D* c : b.colliders) {
        c->attached = nullptr;
        c->needsRebuild = true;
    }
    b.colliders.clear();
    structureDirty = true;
}

// Takes a collider out of Box2D. Destroying a touching fixture makes Box2D report the end of its
// contact, so a rebuild can reach listeners as an exit followed by an enter.
void PhysicsWorld::ClearFixtures(Collider2D& c) {
    // DestroyFixture sends no goodbye, so the list does not change under the loop.
    for (b2Fixture* f : c.fixtures) f->GetBody()->DestroyFixture(f);
    c.fixtures.clear();
    if (c.attached) {
        std::erase(c.attached->colliders, &c);
        c.attached->massDirty = true;
        structureDirty = true;
        c.attached = nullptr;
    }
    if (c.ownBody) {
        box2d->DestroyBody(c.ownBody);
        c.ownBody = nullptr;
    }
}

// Makes the fixtures anew on the nearest usable body, or on a static body of its own if there is
// none.
void PhysicsWorld::RebuildCollider(Collider2D& c) {
    ClearFixtures(c);
    c.needsRebuild = false;
    if (!c.registered) return;
    GameObject& object = c.GetGameObject();
    Rigidbody2D* rb = nullptr;
    // Starts at the collider's own object and climbs. A Rigidbody2D that is disabled or has no
    // Box2D body is passed over and the climb goes on.
    for (GameObject* o = &object; o && !rb; o = o->Parent())
        if (Rigidbody2D* r = o->GetComponent<Rigidbody2D>(); r && r->body && r->IsActiveAndEnabled()) rb = r;
    b2Body* body = nullptr;
    Affine2D frame;
    if (rb) {
        body = rb->body;
        // Maps the collider's local space into the body's, with the scale that the Box2D body
        // cannot carry.
        frame = rb->shapeFrame.Then(object.GetTransform().MatrixRelativeTo(&rb->GetTransform()));
    } else {
        const Affine2D w = object.GetTransform().LocalToWorldMatrix();
        const float angle = w.Angle();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = {w.tx, w.ty};
        def.angle = angle;
        c.ownBody = box2d->CreateBody(&def);
        body = c.ownBody;
        frame = Affine2D::Pose({w.tx, w.ty}, angle).Inverse().Then(w);
    }
    // TrackTransform compares later placements with this frame to decide whether the shapes are
    // out of date.
    c.frame = frame;
    c.filterLayer = object.Layer();

    std::vector<ColliderPiece> pieces;
    c.BuildPieces(frame, pieces);
    b2FixtureDef def;
    def.density = 1.0f;
    def.friction = c.Friction();
    def.restitution = c.Bounciness();
    def.isSensor = c.isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    for (const ColliderPiece& piece : pieces) {
        // A piece without points is a circle; one with no positive radius is left out.
        if (piece.points.empty()) {
            if (piece.radius <= 0.0f) continue;
            b2CircleShape circle;
            circle.m_p = ToB2(piece.center);
            circle.m_radius = piece.radius;
            def.shape = &circle;
            // Box2D clones the shape, so the local one may go out of scope.
            c.fixtures.push_back(body->CreateFixture(&def));
        } else {
            if (!UsablePolygon(piece.points)) continue;
            std::vector<b2Vec2> points;
            for (const Vector2 p : piece.points) points.push_back(ToB2(p));
            b2PolygonShape polygon;
            polygon.Set(points.data(), static_cast<int32>(points.size()));
            polygon.m_radius = b2_polygonRadius + c.SkinRadius();
            def.shape = &polygon;
            c.fixtures.push_back(body->CreateFixture(&def));
        }
    }
    // Attached even when no piece was usable, so the collider is still tracked with the body.
    // Creating or destroying fixtures lets Box2D recompute the mass from density; massDirty makes
    // ApplyMass put the body's own mass back.
    if (rb) {
        c.attached = rb;
        rb->colliders.push_back(&c);
        rb->massDirty = true;
    }
}

// For a body of mass 6 with areas 1 at x = 0 and 3 at x = 4, the centre is 12 / 4 = 3 and the
// summed inertia is scaled by 6 / 4 = 1.5. Box2D gives and takes inertia about the body origin, so
// no shift to the centre is needed.
void PhysicsWorld::ApplyMass(Rigidbody2D& b) {
    b.massDirty = false;
    if (!b.body || b.body->GetType() != b2_dynamicBody) return;
    // The colliders' areas place the centre and shape the inertia; the mass is the body's own.
    float area = 0, inertia = 0;
    b2Vec2 center(0, 0);
    for (b2Fixture* f = b.body->GetFixtureList(); f; f = f->GetNext()) {
        if (const Collider2D* c = ColliderOf(f); c && c->dormant) continue;
        b2MassData md;
        f->GetShape()->ComputeMass(&md, 1.0f);
        area += md.mass;
        center += md.mass * md.center;
        inertia += md.I;
    }
    b2MassData data;
    data.mass = b.mass;
    if (area > 0) {
        data.center = (1.0f / area) * center;
        data.I = inertia * (b.mass / area);
    } else {
        // Without live fixtures the mass sits at the body origin, and zero inertia means torque
        // does not turn the body.
        data.center.SetZero();
        data.I = 0;
    }
    b.body->SetMassData(&data);
}

// Returns quietly while a body is missing or inactive; the joint stays registered and is tried
// again when jointsDirty is next raised. A broken joint is refused because its component lives on
// until the end of the frame.
void PhysicsWorld::TryCreateJoint(Joint2D& j) {
    if (!j.registered || j.joint || j.broken) return;
    Rigidbody2D* own = j.AttachedRigidbody();
    if (!own || !own->body || !own->IsActiveAndEnabled()) return;
    b2Body* other = nullptr;
    if (Rigidbody2D* connected = j.ConnectedBody()) {
        if (!connected->body || !connected->IsActiveAndEnabled()) return;
        other = connected->body;
    } else {
        other = &Ground();
    }
    // Box2D does not allow a joint from a body to itself.
    if (other == own->body) return;
    j.joint = j.CreateJoint(*box2d, *own->body, *other);
    // Lets Goodbyes find the component when Box2D removes the joint along with a body.
    if (j.joint) j.joint->GetUserData().pointer = reinterpret_cast<uintptr_t>(&j);
}

void PhysicsWorld::DestroyJoint(Joint2D& j) {
    if (!j.joint) return;
    box2d->DestroyJoint(j.joint);
    j.joint = nullptr;
}

// Bodies come first because colliders look for them, and masses last because they are summed from
// the finished fixtures. A nested call returns at once.
void PhysicsWorld::Build() {
    if (!structureDirty || building) return;
    building = true;
    // Indexed so that the loop stays valid if the list grows while it runs.
    for (std::size_t i = 0; i < bodies.size(); ++i)
        if (!bodies[i]->body) CreateBody(*bodies[i]);
    for (std::size_t i = 0; i < colliders.size(); ++i)
        if (colliders[i]->needsRebuild && !colliders[i]->dormant) RebuildCollider(*colliders[i]);
    for (Rigidbody2D* b : bodies)
        if (b->massDirty) ApplyMass(*b);
    // Cleared at the end because the rebuilds above raise it themselves through ClearFixtures.
    structureDirty = false;
    building = false;
}

void PhysicsWorld::BuildJoints() {
    Build();
    if (!jointsDirty) return;
    // Cleared before the loop so that a request raised while joints are being made is not lost.
    jointsDirty = false;
    for (Joint2D* j : joints) TryCreateJoint(*j);
}

// ---------------------------------------------------------------------------------
// Transforms in and out

void PhysicsWorld::ScanTransforms() {
    // Step scans before it raises stepCount. A step at frame 10, count 4 stores (10, 4) and ends
    // at count 5, so the first query after it scans again and stores (10, 5); later queries in
    // that frame do not.
    scannedAt = Stamp(stepCount);
    // A body that is not simulated cannot move nor be met (disabled ragdoll parts, most
    // of a fight's bodies); it is read again when it is switched back on.
    for (Rigidbody2D* b : bodies)
        if (b->simulated && b->body) ScanBody(*b);
    // Sleeping colliders are looked at when they wake, and those of a body that is not
    // simulated when it is switched on.
    for (Collider2D* c : colliders)
        if (!c->dormant && (!c->attached || c->attached->simulated)) TrackTransform(*c);
    Build();
}

// Catches up on what scans skipped while the body was not simulated. The Box2D body must exist, as
// ScanBody uses it unchecked.
void PhysicsWorld::SwitchedOn(Rigidbody2D& b) {
    ScanBody(b);
    for (Collider2D* c : b.colliders)
        if (!c->dormant) TrackTransform(*c);
}

void PhysicsWorld::ScanBody(Rigidbody2D& b) {
    const Transform& t = b.GetTransform();
    const Affine2D w = t.LocalToWorldMatrix();
    if (const int depth = t.Depth(); depth != b.depth) {
        b.depth = depth;
        depthsDirty = true;
    }
    // Exact comparison: WriteBack stores the map the transform really had, so poses written by
    // physics do not look like moves by game code.
    if (w.Near(b.syncedWorld, 0.0f)) return;
    // Moved by game code: the body jumps there.
    const float angle = w.Angle();
    b.body->SetTransform({w.tx, w.ty}, angle);
    // SetTransform does not wake a sleeping body, which would otherwise hang where it was put.
    if (b.body->GetType() != b2_staticBody) b.body->SetAwake(true);
    b.syncedWorld = w;
    b.syncedAngle = angle;
    const Affine2D shape = Affine2D::Pose({w.tx, w.ty}, angle).Inverse().Then(w);
    // Moving or turning leaves shapeFrame as it was up to rounding. A changed scale alters it, and
    // the shapes have to be made again.
    if (!shape.Near(b.shapeFrame, frameTolerance)) {
        b.shapeFrame = shape;
        for (Collider2D* c : b.colliders) c->needsRebuild = true;
        structureDirty = true;
    }
}

// Notices changes of layer and placement that came through no setter. It only marks rebuilds; the
// next Build does them.
void PhysicsWorld::TrackTransform(Collider2D& c) {
    const GameObject& object = c.GetGameObject();
    if (object.Layer() != c.filterLayer) {
        c.filterLayer = object.Layer();
        for (b2Fixture* f : c.fixtures) f->Refilter();
    }
    // The rebuild computes the frame afresh, so comparing it here would be wasted.
    if (c.needsRebuild) {
        structureDirty = true;
        return;
    }
    if (c.attached) {
        // Measured relative to the body, so the body's own motion does not count, only a collider
        // shifted, turned or scaled against it.
        const Affine2D frame = c.attached->shapeFrame.Then(
            object.GetTransform().MatrixRelativeTo(&c.attached->GetTransform()));
        if (!frame.Near(c.frame, frameTolerance)) c.needsRebuild = true;
    } else if (c.ownBody) {
        // A static collider that moves or turns only has its own body relocated; the fixtures are
        // rebuilt when scale or shear changed.
        const Affine2D w = object.GetTransform().LocalToWorldMatrix();
        const float angle = w.Angle();
        const b2Vec2 at = c.ownBody->GetPosition();
        if (at.x != w.tx || at.y != w.ty || c.ownBody->GetAngle() != angle)
            c.ownBody->SetTransform({w.tx, w.ty}, angle);
        if (!Affine2D::Pose({w.tx, w.ty}, angle).Inverse().Then(w).Near(c.frame, frameTolerance)) c.needsRebuild = true;
    }
    if (c.needsRebuild) structureDirty = true;
}

void PhysicsWorld::ApplyMoves(float dt) {
    for (Rigidbody2D* b : bodies) {
        if (!b->body || dt <= 0.0f) {
            b->hasMoveTarget = b->hasRotationTarget = false;
            continue;
        }
        if (b->hasMoveTarget) b->body->SetLinearVelocity((1.0f / dt) * (ToB2(b->moveTarget) - b->body->GetPosition()));
        if (b->hasRotationTarget)
            b->body->SetAngularVelocity((b->rotationTarget * Mathf::Deg2Rad - b->body->GetAngle()) / dt);
        if (b->hasMoveTarget || b->hasRotationTarget) b->body->SetAwake(true);
    }
}

// Clears the one-step move velocities, then copies the poses of moved bodies into their
// transforms.
void PhysicsWorld::WriteBack() {
    if (depthsDirty) {
        // Parents first, so a child body lands where it belongs after its parent moved.
        std::stable_sort(bodies.begin(), bodies.end(),
                         [](const Rigidbody2D* a, const Rigidbody2D* b) { return a->depth < b->depth; });
        depthsDirty = false;
    }
    for (Rigidbody2D* b : bodies) {
        b2Body* body = b->body;
        // Most bodies of a fight are ragdoll parts that are not simulated: pass them by
        // without reading their Box2D side.
        if (!body || (!b->simulated && !b->hasMoveTarget && !b->hasRotationTarget)) continue;
        // A move lasts one step.
        if (b->hasMoveTarget) body->SetLinearVelocity({0, 0});
        if (b->hasRotationTarget) body->SetAngularVelocity(0);
        b->hasMoveTarget = b->hasRotationTarget = false;
        if (!body->IsEnabled() || body->GetType() == b2_staticBody) continue;
        const b2Vec2 p = body->GetPosition();
        const float angle = body->GetAngle();
        Transform& t = b->GetTransform();
        // A body that stood still is written back only when a parent body carried its object away.
        if (p.x == b->syncedWorld.tx && p.y == b->syncedWorld.ty && angle == b->syncedAngle &&
            (!t.Parent() || t.LocalToWorldMatrix().Near(b->syncedWorld, 0.0f)))
            continue;
        // Storing the map read back after placing, not the body's pose, keeps the next scan from
        // taking this write for a move by game code.
        b->syncedWorld = PlaceTransform(t, FromB2(p), angle);
        b->syncedAngle = angle;
    }
}

// Box2D turns the impulses of the last step into force by 1 / dt, so a step without time has
// nothing to check.
void PhysicsWorld::CheckBreaks(float dt) {
    if (dt <= 0.0f) return;
    // Breaking destroys components: the joints that can break are listed first.
    jointsChecked.clear();
    for (Joint2D* j : joints)
        if (j->joint && !(std::isinf(j->breakForce) && std::isinf(j->breakTorque))) jointsChecked.push_back(j);
    for (Joint2D* j : jointsChecked) {
        // Destroying an earlier joint in the list may already have taken this one out of the
        // world.
        if (!j->joint) continue;
        const float force = j->joint->GetReactionForce(1.0f / dt).Length();
        const float torque = std::fabs(j->joint->GetReactionTorque(1.0f / dt));
        if (force <= j->breakForce && torque <= j->breakTorque) continue;
        DestroyJoint(*j);
        // Stops TryCreateJoint from making the joint again before the component is gone.
        j->broken = true;
        World::Current().Destroy(j);
    }
}

void PhysicsWorld::DeliverContacts() {
    if (contactEvents.empty()) return;
    deliveredEvents.clear();
    // Events that listeners cause, for example by removing a collider, land in the emptied queue
    // and wait for the next delivery, so this list stays unchanged while it is walked. Swapping
    // also keeps the room of both lists.
    deliveredEvents.swap(contactEvents);
    const std::vector<ContactEvent>& due = deliveredEvents;
    std::vector<Ref<Behaviour>>& listeners = contactListeners;
    auto deliver = [&listeners](Collider2D& own, Collider2D& other, const ContactEvent& e, Vector2 ownVelocity,
                                Vector2 otherVelocity) {
        // Listeners sit on the collider's own object or on that of its body; a shared object is
        // listed once so nobody is told twice.
        GameObject* targets[2] = {&own.GetGameObject(), nullptr};
        if (Rigidbody2D* rb = own.AttachedRigidbody(); rb && &rb->GetGameObject() != targets[0])
            targets[1] = &rb->GetGameObject();
        // Collected as Refs before the first call, because a callback may add or destroy
        // components of the objects being walked.
        listeners.clear();
        for (GameObject* o : targets) {
            if (!o) continue;
            for (const auto& c : o->Components())
                if (auto* b = dynamic_cast<Behaviour*>(c.get());
                    b && b->IsActiveAndEnabled() && dynamic_cast<ContactListener2D*>(b))
                    listeners.emplace_back(b);
        }
        if (listeners.empty()) return;
        Collision2D collision;
        collision.collider = &other;
        collision.otherCollider = &own;
        collision.rigidbody = other.AttachedRigidbody();
        collision.contacts.assign(e.points, e.points + e.pointCount);
        // Velocity of the other as seen from the own side: a body falling at (0, -5) onto a
        // resting floor receives (0, 5), the floor (0, -5).
        collision.relativeVelocity = otherVelocity - ownVelocity;
        for (const auto& ref : listeners) {
            // An earlier listener may have destroyed or disabled this one.
            Behaviour* b = ref.Get();
            if (!b || !b->IsActiveAndEnabled()) continue;
            auto* l = dynamic_cast<ContactListener2D*>(b);
            if (e.trigger) e.begin ? l->OnTriggerEnter2D(other) : l->OnTriggerExit2D(other);
            else e.begin ? l->OnCollisionEnter2D(collision) : l->OnCollisionExit2D(collision);
        }
    };
    for (const ContactEvent& e : due) {
        Collider2D* a = e.a.Get();
        Collider2D* b = e.b.Get();
        if (!a || !b) continue;
        deliver(*a, *b, e, e.velocityA, e.velocityB);
        // The first side's listeners may have destroyed either collider, so both are looked up
        // again.
        if (e.a.Get() && e.b.Get()) deliver(*b, *a, e, e.velocityB, e.velocityA);
    }
}

// Setter changes are built on each call, while the transforms are scanned only if the stamp is
// new. That is why a second move within one frame needs an explicit sync.
void PhysicsWorld::SyncForQuery() {
    Build();
    if (scannedAt != Stamp(stepCount)) ScanTransforms();
    BuildJoints();
}

void PhysicsWorld::Step(float dt) {
    EnsureScene();
    // Makes new bodies first, since ScanTransforms passes over those without a Box2D side.
    Build();
    ScanTransforms();
    // Joints last: their anchors are placed on the bodies where the transforms now put them.
    BuildJoints();
    // After the scan, because the velocities are worked out from where the transforms have just
    // put the bodies.
    ApplyMoves(dt);
    box2d->SetGravity(ToB2(Physics2D::Gravity()));
    if (pairsDue) {
        // Box2D pairs touched proxies only at the end of a step; woken fixtures are paired
        // now so that, like new ones, they meet what they overlap in this step.
        const_cast<b2ContactManager&>(box2d->GetContactManager()).FindNewContacts();
        pairsDue = false;
    }
    box2d->Step(dt, velocityIterations, positionIterations);
    // Raised before the listeners run, so a query made in a callback scans the transforms again.
    ++stepCount;
    WriteBack();
    CheckBreaks(dt);
    // Last, when Box2D is no longer stepping and the transforms are written: Box2D does not allow
    // bodies or fixtures to be created or destroyed during its step, and listeners may do just
    // that.
    DeliverContacts();
}

}  // namespace dh
