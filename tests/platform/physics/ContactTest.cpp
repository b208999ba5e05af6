/*
 * Checks which contact and trigger events the 2D physics reports to listeners, and how often. A
 * ContactProbe sits on an object and writes one journal entry per event, naming the other object.
 * The tests build boxes with the fixture's helpers, step the world and compare the journal with
 * the expected entries, so a repeated or missing event fails as surely as a wrong one. After a
 * collider is switched on or off the world must be stepped before the journal is read.
 */
#include <string>
#include <vector>

#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactListener2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace dh::test {
namespace {

// Writes what it hears into a journal.
class ContactProbe : public Behaviour, public ContactListener2D {
public:
    std::vector<std::string> heard;
    Vector2 lastRelativeVelocity{};
    std::size_t lastContactCount = 0;

    // c.collider belongs to the other side: the crate's probe writes "enter Floor" while the
    // floor's writes "enter Crate". Velocity and contact count are overwritten by each enter and
    // left alone by an exit, so they describe the latest meeting.
    void OnCollisionEnter2D(const Collision2D& c) override {
        heard.push_back("enter " + c.collider->GetGameObject().Name());
        lastRelativeVelocity = c.relativeVelocity;
        lastContactCount = c.contacts.size();
    }
    void OnCollisionExit2D(const Collision2D& c) override {
        heard.push_back("exit " + c.collider->GetGameObject().Name());
    }
    void OnTriggerEnter2D(Collider2D& other) override {
        heard.push_back("trigger enter " + other.GetGameObject().Name());
    }
    void OnTriggerExit2D(Collider2D& other) override {
        heard.push_back("trigger exit " + other.GetGameObject().Name());
    }
};

class ContactTest : public PhysicsFixture {};

TEST_F(ContactTest, LandingIsHeardOnceByBothSides) {
    BoxCollider2D* floor = StaticBox("Floor", {0, -0.5f}, {20, 1});
    auto* floorProbe = floor->GetGameObject().AddComponent<ContactProbe>();
    Rigidbody2D* crate = DynamicBox("Crate", {0, 1}, {1, 1});
    auto* crateProbe = crate->GetGameObject().AddComponent<ContactProbe>();
    // The crate's underside starts at 0.5 and the floor's top is at 0. The 100 steps of 0.02 s
    // leave time to rest on the floor, where an enter repeated on every step would show in the
    // journal.
    Run(2.0f);
    EXPECT_EQ(crateProbe->heard, std::vector<std::string>{"enter Floor"});
    EXPECT_EQ(floorProbe->heard, std::vector<std::string>{"enter Crate"});
    EXPECT_GT(crateProbe->lastRelativeVelocity.y, 1.0f);  // the floor came up at the crate
    // A box lying flat touches along its lower edge, reported as two points.
    EXPECT_EQ(crateProbe->lastContactCount, 2u);
    // Switching the floor off ends the contact.
    floor->SetEnabled(false);
    Step();
    EXPECT_EQ(crateProbe->heard.back(), "exit Floor");
}

TEST_F(ContactTest, TriggerReportsEnterAndExitWithoutStoppingTheBody) {
    BoxCollider2D* zone = StaticBox("Zone", {0, 0}, {4, 1});
    zone->SetTrigger(true);
    auto* zoneProbe = zone->GetGameObject().AddComponent<ContactProbe>();
    Rigidbody2D* crate = DynamicBox("Crate", {0, 2}, {0.5f, 0.5f});
    crate->GetGameObject().AddComponent<ContactProbe>()->SetEnabled(false);  // a disabled listener hears nothing
    Run(1.5f);
    // The zone ends at y = -0.5 and the crate reaches 0.25 above its centre, so below -1 it has
    // left the zone entirely.
    EXPECT_LT(crate->GetTransform().Position().y, -1.0f);
    // The extra parentheses stop the preprocessor from splitting the macro's arguments at the
    // comma inside the braces.
    EXPECT_EQ(zoneProbe->heard, (std::vector<std::string>{"trigger enter Crate", "trigger exit Crate"}));
    EXPECT_TRUE(crate->GetComponent<ContactProbe>()->heard.empty());
}

TEST_F(ContactTest, TriggerSwitchedOnOverABodyHearsItInTheNextStep) {
    BoxCollider2D* zone = StaticBox("Zone", {0, 0}, {2, 2});
    zone->SetTrigger(true);
    auto* probe = zone->GetGameObject().AddComponent<ContactProbe>();
    Rigidbody2D* crate = DynamicBox("Crate", {0, 0}, {0.5f, 0.5f});
    // Without gravity the crate stays inside the zone, so the only changes come from switching the
    // zone.
    crate->SetGravityScale(0.0f);
    Step();
    // ASSERT rather than EXPECT: the loop calls back(), which is undefined on an empty journal.
    ASSERT_EQ(probe->heard, std::vector<std::string>{"trigger enter Crate"});
    for (int round = 0; round < 2; ++round) {
        zone->SetEnabled(false);
        Step();
        EXPECT_EQ(probe->heard.back(), "trigger exit Crate");
        Step(3);
        zone->SetEnabled(true);
        Step();
        EXPECT_EQ(probe->heard.back(), "trigger enter Crate");
    }
    // One first enter plus an exit and an enter in each of two rounds: 1 + 2 * 2 = 5. The three
    // idle steps with the zone off must add nothing.
    EXPECT_EQ(probe->heard.size(), 5u);
}

TEST_F(ContactTest, ListenerOnTheBodyHearsItsChildColliders) {
    StaticBox("Floor", {0, -0.5f}, {20, 1});
    Rigidbody2D* body = DynamicBox("Torso", {0, 2}, {0.5f, 0.5f});
    GameObject* foot = Object("Foot", {0, 1.5f}, &body->GetTransform());
    // The foot has a collider but no Rigidbody2D of its own, so it moves with the torso's body and
    // its contacts go to the probe there.
    foot->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
    auto* probe = body->GetGameObject().AddComponent<ContactProbe>();
    Run(2.0f);
    EXPECT_EQ(probe->heard, std::vector<std::string>{"enter Floor"});
}

// The touching pairs are kept in one sorted list: pairs that start and end in any order,
// many at a time, must each be heard once per meeting, and a collider of several pieces
// meets once however many of its pieces touch.
TEST_F(ContactTest, ManyPairsMeetAndPartOncePerMeeting) {
    BoxCollider2D* floor = StaticBox("Floor", {0, -0.5f}, {40, 1});
    auto* floorProbe = floor->GetGameObject().AddComponent<ContactProbe>();
    std::vector<ContactProbe*> crates;
    for (int i = 0; i < 6; ++i) {
        const float x = static_cast<float>((i * 7) % 6) * 3.0f - 8.0f;  // made out of order along x
        // Crates are 3 apart and 1 wide, so they don't touch each other. Their undersides start
        // from 0.1 to 1.6 above the floor, so the landings are spread over different steps.
        Rigidbody2D* crate = DynamicBox("Crate " + std::to_string(i), {x, 0.6f + 0.3f * static_cast<float>(i)}, {1, 1});
        crates.push_back(crate->GetGameObject().AddComponent<ContactProbe>());
    }
    GameObject* arch = Object("Arch", {10, 1.0f});
    // A concave outline with two legs. Both stand on the floor at once, yet the arch must report a
    // single enter.
    arch->AddComponent<PolygonCollider2D>()->SetPoints({{-1.5f, -0.5f},
                                                        {-0.5f, -0.5f},
                                                        {-0.5f, 0.0f},
                                                        {0.5f, 0.0f},
                                                        {0.5f, -0.5f},
                                                        {1.5f, -0.5f},
                                                        {1.5f, 0.5f},
                                                        {-1.5f, 0.5f}});
    arch->AddComponent<Rigidbody2D>();
    auto* archProbe = arch->AddComponent<ContactProbe>();
    Run(2.0f);
    for (int round = 0; round < 2; ++round) {
        for (ContactProbe* crate : crates) EXPECT_EQ(crate->heard, std::vector<std::string>{"enter Floor"});
        EXPECT_EQ(archProbe->heard, std::vector<std::string>{"enter Floor"});
        // Six crates and the arch make 7 enters; their exits bring it to 14.
        EXPECT_EQ(floorProbe->heard.size(), 7u);
        floor->SetEnabled(false);
        Step();
        for (ContactProbe* crate : crates) EXPECT_EQ(crate->heard.back(), "exit Floor");
        EXPECT_EQ(archProbe->heard, (std::vector<std::string>{"enter Floor", "exit Floor"}));
        EXPECT_EQ(floorProbe->heard.size(), 14u);
        for (ContactProbe* probe : crates) probe->heard.clear();
        archProbe->heard.clear();
        floorProbe->heard.clear();
        // Clearing the journals and bringing the floor back for one step restores the state the
        // loop starts from: one fresh enter in each body's journal.
        floor->SetEnabled(true);
        Step();
    }
}

}  // namespace
}  // namespace dh::test
