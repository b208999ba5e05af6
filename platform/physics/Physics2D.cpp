/*
 * Answers ray and overlap queries against the physics world and keeps the global physics settings,
 * which Loaded reads from a file on first use. A query syncs the world, takes a fresh stamp and
 * lets Box2D report fixtures to a callback, which filters them and counts each collider once. The
 * hits are then sorted, so their order does not depend on Box2D's tree. Marks live on the
 * colliders and rays share one scratch buffer, so two queries must not run at the same time.
 */
#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/JsonFile.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace dh {

// Each query stamps the colliders it has met, so a collider of several pieces counts once.
struct QueryMarks {
    // A mark from an earlier query carries another stamp, so marks never need clearing.
    static bool Seen(const Collider2D& c, unsigned stamp) { return c.queryStamp == stamp; }
    // Means something only when Seen holds for the current stamp; otherwise it is left over from
    // an earlier query.
    static int Index(const Collider2D& c) { return c.queryIndex; }
    // The body whose fixtures the query met, without searching the parents again.
    static Rigidbody2D* Body(const Collider2D& c) { return c.attached; }
    static bool Asleep(const Collider2D& c) { return c.dormant; }
    static void Mark(Collider2D& c, unsigned stamp, int index) {
        c.queryStamp = stamp;
        c.queryIndex = index;
    }
};

namespace {

// Box2D wants a finite segment; this is far beyond any scene.
constexpr float longestRay = 1.0e5f;

struct Settings {
    bool loaded = false;
    Vector2 gravity{0.0f, -9.81f};
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;
    // Bit b of row a is set when layers a and b collide. Both rows of a pair are changed together,
    // which keeps the table symmetric.
    std::array<unsigned, 32> collides{};
};

Settings settings;

void ReadSettings() {
    JsonFile file = JsonFile::Read(Application::AssetsPath() + "/settings/physics.json");
    // Having no settings file is allowed and leaves the defaults without a message.
    if (file.Missing()) return;
    const nlohmann::json* data = file.Object();
    if (!data) {
        Log::Error(file.Error() + "; physics keeps its defaults");
        return;
    }
    // Each entry is checked by itself: a malformed or unknown one is logged and skipped, and the
    // others still apply.
    for (const auto& [key, value] : data->items()) {
        if (key == "gravity" && value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number()) {
            settings.gravity = {value[0].get<float>(), value[1].get<float>()};
        } else if (key == "queriesHitTriggers" && value.is_boolean()) {
            settings.queriesHitTriggers = value.get<bool>();
        } else if (key == "queriesStartInColliders" && value.is_boolean()) {
            settings.queriesStartInColliders = value.get<bool>();
        } else if (key == "ignoreLayerCollisions" && value.is_array()) {
            for (const auto& pair : value) {
                const bool named = pair.is_array() && pair.size() == 2 && pair[0].is_string() && pair[1].is_string();
                const int a = named ? Layers::NameToLayer(pair[0].get<std::string>()) : -1;
                const int b = named ? Layers::NameToLayer(pair[1].get<std::string>()) : -1;
                if (a < 0 || b < 0) {
                    Log::Error(
                        file.Message("/ignoreLayerCollisions", "entry " + pair.dump() + " does not name two layers"));
                    continue;
                }
                // For layers 3 and 5, row 3 loses bit 5 and row 5 loses bit 3.
                settings.collides[static_cast<std::size_t>(a)] &= ~(1u << b);
                settings.collides[static_cast<std::size_t>(b)] &= ~(1u << a);
            }
        } else {
            Log::Error(file.Message("/" + key, "unknown or malformed setting"));
        }
    }
}

Settings& Loaded() {
    if (!settings.loaded) {
        settings = Settings{};
        // The rows start as zero, which would mean that nothing collides, so they must be filled
        // before the file takes pairs out.
        settings.collides.fill(Physics2D::AllLayers);
        // Stays set even when the file is missing or malformed, so reading is not tried again
        // until Reset.
        settings.loaded = true;
        ReadSettings();
    }
    return settings;
}

// Dormant colliders still have fixtures in Box2D and would be reported, so they are turned away
// here. The layer range is checked before the shift, which is undefined for negative counts or
// counts of 32 and more.
bool Accepts(const Collider2D& c, unsigned layerMask, bool hitTriggers) {
    if (QueryMarks::Asleep(c)) return false;
    const int layer = c.GetGameObject().Layer();
    if (layer < 0 || layer >= 32 || (layerMask >> layer & 1u) == 0) return false;
    return hitTriggers || !c.IsTrigger();
}

struct Contact {
    Collider2D* collider;
    float fraction;
    b2Vec2 point, normal;
};

// Gathers the fixtures around a point or an area, each collider once.
struct AreaQuery : b2QueryCallback {
    template <class Test>
    AreaQuery(unsigned mask, unsigned stamp, Test test) : mask(mask), stamp(stamp), test(std::move(test)) {}

    // Returning true asks Box2D for the next fixture. The mark is set only after the test passes,
    // so a collider whose first piece misses can still be found through another piece.
    bool ReportFixture(b2Fixture* f) override {
        Collider2D* c = PhysicsWorld::ColliderOf(f);
        if (!c || QueryMarks::Seen(*c, stamp) || !Accepts(*c, mask, hitTriggers) || !test(*f)) return true;
        QueryMarks::Mark(*c, stamp, static_cast<int>(found.size()));
        found.push_back(c);
        return !firstOnly;
    }

    unsigned mask;
    unsigned stamp;
    bool hitTriggers = Physics2D::QueriesHitTriggers();
    bool firstOnly = false;
    std::function<bool(b2Fixture&)> test;
    std::vector<Collider2D*> found;
};

// Scratch of CastRay, kept so that a ray allocates only when it meets more than any before.
std::vector<Contact> rayContacts;

struct RayQuery : b2RayCastCallback {
    // Box2D reads the result as how to go on: -1 ignores this fixture, 1 keeps the ray at full
    // length, and the fraction itself cuts the ray there. Fixtures arrive in no order of distance.
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = PhysicsWorld::ColliderOf(f);
        if (!c || !Accepts(*c, mask, hitTriggers)) return -1.0f;
        if (QueryMarks::Seen(*c, stamp)) {
            // Another piece of a collider already met: keep the nearer contact.
            Contact& known = contacts[static_cast<std::size_t>(QueryMarks::Index(*c))];
            // The slot is overwritten in place, so the index marked on the collider stays right.
            if (fraction < known.fraction) known = {c, fraction, point, normal};
        } else {
            // The size before push_back is the index the new contact gets.
            QueryMarks::Mark(*c, stamp, static_cast<int>(contacts.size()));
            contacts.push_back({c, fraction, point, normal});
        }
        return nearestOnly ? fraction : 1.0f;
    }

    unsigned mask = 0;
    unsigned stamp = 0;
    bool hitTriggers = true;
    bool nearestOnly = false;
    std::vector<Contact>& contacts = rayContacts;
};

std::vector<Collider2D*> QueryArea(const b2AABB& box, unsigned mask, bool firstOnly,
                                   std::function<bool(b2Fixture&)> test) {
    PhysicsWorld& world = PhysicsWorld::Get();
    // Must come before the query, or Box2D would answer from bodies and fixtures that lag behind
    // the scene.
    world.SyncForQuery();
    AreaQuery query(mask, world.NextQueryStamp(), std::move(test));
    query.firstOnly = firstOnly;
    world.Box2D().QueryAABB(&query, box);
    // Instance ids give a repeatable order, on which the single-result overlaps rely when they
    // take the front.
    std::sort(query.found.begin(), query.found.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->InstanceId() < b->InstanceId(); });
    // A member is not moved on return by itself; without the move the list would be copied.
    return std::move(query.found);
}

// The box only narrows down the candidates; TestPoint makes the exact decision.
b2AABB PointBox(Vector2 p) {
    b2AABB box;
    box.lowerBound = {p.x - b2_epsilon, p.y - b2_epsilon};
    box.upperBound = {p.x + b2_epsilon, p.y + b2_epsilon};
    return box;
}

// Every contact of the ray, or only the nearest, sorted nearest first.
void CastRay(Vector2 origin, Vector2 direction, float distance, unsigned layerMask, bool nearestOnly,
             std::vector<RaycastHit2D>& results) {
    // Done before the early return, so a rejected ray leaves no old hits behind. The caller's
    // capacity is kept.
    results.clear();
    const Vector2 dir = direction.Normalized();
    // The negated comparison rejects NaN as well as negative distances. A distance of 0 passes and
    // can still meet colliders around the origin.
    if (dir.SqrLength() == 0.0f || !(distance >= 0.0f)) return;
    // An infinite distance becomes 100000 here, and fractions are then parts of that length.
    const float length = std::min(distance, longestRay);
    PhysicsWorld& world = PhysicsWorld::Get();
    world.SyncForQuery();
    RayQuery ray;
    ray.contacts.clear();
    ray.mask = layerMask;
    ray.stamp = world.NextQueryStamp();
    ray.hitTriggers = Physics2D::QueriesHitTriggers();
    ray.nearestOnly = nearestOnly;
    // Box2D does not report shapes that contain the start of the ray; they count as met
    // at once, with the normal against the ray.
    if (Physics2D::QueriesStartInColliders()) {
        const b2Vec2 start = ToB2(origin);
        // Uses the ray's own stamp, so that the cast below knows these colliders as already met.
        // Another piece of one of them cannot replace its contact at fraction 0.
        AreaQuery inside(layerMask, ray.stamp, [&](b2Fixture& f) { return f.TestPoint(start); });
        inside.hitTriggers = ray.hitTriggers;
        world.Box2D().QueryAABB(&inside, PointBox(origin));
        for (Collider2D* c : inside.found) {
            // The index has to point into ray.contacts, where RayQuery looks it up, and not into
            // inside.found.
            QueryMarks::Mark(*c, ray.stamp, static_cast<int>(ray.contacts.size()));
            ray.contacts.push_back({c, 0.0f, start, ToB2(-dir)});
        }
    }
    // Box2D asserts on a ray of no length. When only the nearest counts, a contact at fraction 0
    // cannot be beaten, so the cast is skipped.
    if (length > 0.0f && !(nearestOnly && !ray.contacts.empty()))
        world.Box2D().RayCast(&ray, ToB2(origin), ToB2(origin + dir * length));
    auto& contacts = ray.contacts;
    std::sort(contacts.begin(), contacts.end(), [](const Contact& a, const Contact& b) {
        // Equal fractions, such as several colliders around the start, fall back to the instance
        // id.
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.collider->InstanceId() < b.collider->InstanceId();
    });
    // Cutting the ray does not take back farther contacts reported earlier, so more than one can
    // be left. After the sort the first is the nearest.
    if (nearestOnly && contacts.size() > 1) contacts.resize(1);
    results.resize(contacts.size());
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        RaycastHit2D& hit = results[i];
        const Contact& c = contacts[i];
        hit.point = FromB2(c.point);
        hit.normal = FromB2(c.normal);
        hit.fraction = c.fraction;
        // A ray of length 20 met at fraction 0.25 gives a distance of 5.
        hit.distance = c.fraction * length;
        hit.collider = c.collider;
        hit.rigidbody = QueryMarks::Body(*c.collider);
    }
}

}  // namespace

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, unsigned layerMask) {
    std::vector<RaycastHit2D> results;
    CastRay(origin, direction, distance, layerMask, false, results);
    return results;
}

// Refills the caller's vector and returns the number of hits, so repeated casts can reuse its
// storage.
int Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, unsigned layerMask,
                          std::vector<RaycastHit2D>& results) {
    CastRay(origin, direction, distance, layerMask, false, results);
    return static_cast<int>(results.size());
}

// A miss gives a default RaycastHit2D.
RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, unsigned layerMask) {
    std::vector<RaycastHit2D> results;
    CastRay(origin, direction, distance, layerMask, true, results);
    return results.empty() ? RaycastHit2D{} : results.front();
}

// Gathers all matches and returns the one with the lowest instance id; stopping at the first
// report would make the answer depend on Box2D's order.
Collider2D* Physics2D::OverlapPoint(Vector2 point, unsigned layerMask) {
    const b2Vec2 p = ToB2(point);
    const auto found = QueryArea(PointBox(point), layerMask, false, [p](b2Fixture& f) { return f.TestPoint(p); });
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, unsigned layerMask) {
    const b2Vec2 p = ToB2(point);
    return QueryArea(PointBox(point), layerMask, false, [p](b2Fixture& f) { return f.TestPoint(p); });
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, unsigned layerMask) {
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    // A negative radius counts as 0, which also keeps the box's lower bound from passing its upper
    // one.
    circle.m_radius = std::max(radius, 0.0f);
    b2AABB box;
    box.lowerBound = {center.x - circle.m_radius, center.y - circle.m_radius};
    box.upperBound = {center.x + circle.m_radius, center.y + circle.m_radius};
    // The circle's centre is already in world space, so only the fixture needs a real transform.
    b2Transform identity;
    identity.SetIdentity();
    return QueryArea(box, layerMask, false, [&](b2Fixture& f) {
        // The box query works on bounds alone, so each child shape is tested exactly; one overlap
        // is enough.
        for (int child = 0; child < f.GetShape()->GetChildCount(); ++child)
            if (b2TestOverlap(&circle, 0, f.GetShape(), child, identity, f.GetBody()->GetTransform())) return true;
        return false;
    });
}

// With several matches the lowest instance id wins, not the nearest centre.
Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, unsigned layerMask) {
    const auto found = OverlapCircleAll(center, radius, layerMask);
    return found.empty() ? nullptr : found.front();
}

Vector2 Physics2D::Gravity() { return Loaded().gravity; }

void Physics2D::SetGravity(Vector2 value) {
    Loaded().gravity = value;
    // Box2D keeps its own copy of gravity, so a running world has to be told; no world is made
    // just for this.
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Box2D().SetGravity(ToB2(value));
}

bool Physics2D::QueriesHitTriggers() { return Loaded().queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool value) { Loaded().queriesHitTriggers = value; }
bool Physics2D::QueriesStartInColliders() { return Loaded().queriesStartInColliders; }
void Physics2D::SetQueriesStartInColliders(bool value) { Loaded().queriesStartInColliders = value; }

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) {
        Log::Error("IgnoreLayerCollision: layers must be 0 to 31, not " + std::to_string(layer1) + " and " +
                   std::to_string(layer2));
        return;
    }
    Settings& s = Loaded();
    auto set = [&](int a, int b) {
        unsigned& row = s.collides[static_cast<std::size_t>(a)];
        // With b = 4, ignoring clears the bit worth 16 and undoing it sets that bit again. For a
        // layer paired with itself the second call repeats the first harmlessly.
        row = ignore ? row & ~(1u << b) : row | (1u << b);
    };
    set(layer1, layer2);
    set(layer2, layer1);
    // Existing fixtures were filtered by the old table, so the world has to go over them again.
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    // An invalid layer reads as not ignored here, while GetLayerCollisionMask gives it an empty
    // mask.
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) return false;
    return (Loaded().collides[static_cast<std::size_t>(layer1)] >> layer2 & 1u) == 0;
}

unsigned Physics2D::GetLayerCollisionMask(int layer) {
    return layer >= 0 && layer < 32 ? Loaded().collides[static_cast<std::size_t>(layer)] : 0u;
}

void Physics2D::SyncTransforms() {
    PhysicsWorld& world = PhysicsWorld::Get();
    // The order matters: joints come last because CreateJoint measures angles and distances from
    // where the bodies stand at that moment.
    world.Build();
    world.ScanTransforms();
    world.BuildJoints();
}

void Physics2D::Reset() {
    PhysicsWorld::Drop();
    // This also clears the loaded flag, so the next access reads the file again and values set at
    // run time are lost.
    settings = Settings{};
}

}  // namespace dh
