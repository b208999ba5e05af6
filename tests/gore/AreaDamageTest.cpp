/*
 * Checks how an AreaDamage takes hits, loses health, fires and recovers, and whom it tells when it
 * fires. A typical test puts an area on the shared head object, attaches recorders that write into
 * one local Journal, runs a frame so the area starts, then hits or activates it and compares
 * journal, health and enabled state. Recorders use their journal pointer without a check, so it
 * has to be set before the area fires. The last tests go through a loaded scene and the log
 * instead of the journal.
 */
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "gore/areas/ComponentAreaTest.h"
#include "gore/areas/EventActivationArea.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "tests/gore/GoreFixture.h"

namespace dh::test {
namespace {

// Writes what fired into a shared journal, so the order of a firing can be read back.
struct Journal {
    std::vector<std::string> entries;
};

// Writes its label before it calls its own listeners, so in the journal a component comes directly
// before what its listeners heard.
class RecordingComponent : public EventComponentArea<RecordingComponent> {
public:
    Journal* journal = nullptr;
    std::string label;
    // Counts starts, to show that the area starts a component once and not on later frames.
    int starts = 0;
    void OnStartArea(AreaDamage&) override { ++starts; }
    void Activation(AreaDamage&) override {
        journal->entries.push_back(label);
        InvokeListener();
    }
};

// The shared kind of action. The tests create it on the stack and list it by address, so it is no
// component of the body and has to outlive the firing.
class RecordingAction : public AreaScriptableComponent {
public:
    Journal* journal = nullptr;
    std::string label;
    void OnActivation(AreaDamage&) override { journal->entries.push_back(label); }
};

// Listener with a different prefix per handler, so the journal tells which one was called and for
// which area or component.
class Owner : public Behaviour {
public:
    Journal* journal = nullptr;
    void OnArea(AreaDamage& a) { journal->entries.push_back("listener:" + a.areaName); }
    void OnOther(AreaDamage& a) { journal->entries.push_back("other:" + a.areaName); }
    void OnComponent(RecordingComponent& c) { journal->entries.push_back("heard:" + c.label); }
};

class AreaDamageTest : public GoreFixture {
protected:
    // The fixture's own setup runs first, as the head object is created on top of it.
    void SetUp() override {
        GoreFixture::SetUp();
        body = GameObject::Create("Head");
    }
    GameObject* body = nullptr;
};

// Health goes 3, 2, 1, 0. Reaching 0 fires the area, puts health back to its start value of 3 and,
// without reuse, switches the area off.
TEST_F(AreaDamageTest, ThreeHitsOfOneFireOnTheThirdAndSwitchTheAreaOffWithHealthRefilled) {
    Journal journal;
    AreaDamage* area = MakeArea(body, "head", 3.0f);
    auto* comp = body->AddComponent<RecordingComponent>();
    comp->journal = &journal;
    comp->label = "comp";
    area->listComps.emplace_back(comp);
    // The first frame starts the area, which records the start health that firing refills.
    Step();
    EXPECT_TRUE(area->HitTestPoint({0, 0}, 1.0f));
    EXPECT_TRUE(area->HitTestPoint({0, 0}, 1.0f));
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_FLOAT_EQ(area->health, 1.0f);
    EXPECT_TRUE(area->HitTestPoint({0, 0}, 1.0f));
    EXPECT_EQ(journal.entries, std::vector<std::string>{"comp"});
    EXPECT_FALSE(area->IsEnabled());
    EXPECT_FLOAT_EQ(area->health, 3.0f);
    // Switched off, it ignores further hits.
    EXPECT_FALSE(area->HitTestPoint({0, 0}, 5.0f));
    EXPECT_EQ(journal.entries.size(), 1u);
}

// 100 damage on a health of 1 does not carry the other 99 over: there is one firing, and the next
// round begins at full health.
TEST_F(AreaDamageTest, ASurplusOfDamageFiresOnceAndIsLost) {
    Journal journal;
    AreaDamage* area = MakeArea(body, "head", 1.0f);
    area->reuse = true;
    auto* comp = body->AddComponent<RecordingComponent>();
    comp->journal = &journal;
    comp->label = "comp";
    area->listComps.emplace_back(comp);
    Step();
    area->Activation(100.0f);
    EXPECT_EQ(journal.entries.size(), 1u);
    EXPECT_FLOAT_EQ(area->health, 1.0f);
}

// With a start health of 2, the seven hits fire on the second, fourth and sixth; the seventh
// leaves health at 1. Reuse keeps the area enabled throughout.
TEST_F(AreaDamageTest, AReusedAreaFiresAfterEveryFurtherStartHealthOfDamage) {
    Journal journal;
    AreaDamage* area = MakeArea(body, "head", 2.0f);
    area->reuse = true;
    auto* comp = body->AddComponent<RecordingComponent>();
    comp->journal = &journal;
    comp->label = "comp";
    area->listComps.emplace_back(comp);
    Step();
    for (int i = 0; i < 7; ++i) area->HitTestPoint({0, 0}, 1.0f);
    EXPECT_EQ(journal.entries.size(), 3u);
    EXPECT_TRUE(area->IsEnabled());
    EXPECT_FLOAT_EQ(area->health, 1.0f);
}

// A sector starts at angle and spans limitAngle, both in degrees; hitDegrees is the direction of
// the hit from the centre.
struct SectorCase {
    float angle, limitAngle, hitDegrees;
    bool accepted;
};

// 300 plus 120 ends at 420, which is 60 after a full turn, so 330 and 30 lie inside while 90 and
// 250 do not. The end itself counts (90 plus 90 accepts 180), and a span of 0 means no limit, so
// 200 is accepted.
TEST_F(AreaDamageTest, SectorsAcceptOnlyHitsWithinTheirAnglesIncludingPast360) {
    const SectorCase cases[] = {
        {300, 120, 330, true}, {300, 120, 30, true}, {300, 120, 90, false}, {300, 120, 250, false},
        {0, 90, 1, true},      {0, 90, 45, true},    {0, 90, 89, true},     {0, 90, 135, false},
        {0, 90, 300, false},   {0, 0, 200, true},    {90, 90, 180, true},   {90, 90, 200, false},
    };
    Step();
    for (const SectorCase& c : cases) {
        // Each case gets a new area on the same body. The earlier ones stay there but are not hit,
        // because HitTestPoint is called on this one alone.
        AreaDamage* area = MakeArea(body, "sector", 100.0f, 1.0f);
        area->angle = c.angle;
        area->limitAngle = c.limitAngle;
        const float rad = c.hitDegrees * Mathf::Deg2Rad;
        // Half a unit from the centre is well within the radius of 1, so the angle alone decides.
        const bool result = area->HitTestPoint({0.5f * std::cos(rad), 0.5f * std::sin(rad)}, 1.0f);
        EXPECT_EQ(result, c.accepted) << c.angle << "+" << c.limitAngle << " at " << c.hitDegrees;
        // A refused hit must not cost health either.
        EXPECT_EQ(area->health < 100.0f, c.accepted);
    }
}

// The hit is turned into local units before it is compared with the radius. From the body at 10,
// the point 11 is 1 world unit away, or 0.5 at scale 2, equal to the radius; 11.1 gives 0.55 and
// misses.
TEST_F(AreaDamageTest, TheRimCountsAndScaleAppliesThroughTheObjectTransform) {
    body->GetTransform().SetPosition({10, 0});
    body->GetTransform().SetLocalScale({2, 2});
    AreaDamage* area = MakeArea(body, "head", 100.0f, 0.5f);
    Step();
    // One world unit from the centre is half a local unit: exactly on the rim.
    EXPECT_TRUE(area->HitTestPoint({11, 0}, 1.0f));
    // The hit is kept in both spaces: the world point as passed in, and the local one after the
    // transform.
    EXPECT_EQ(area->positionHit, Vector2(11, 0));
    EXPECT_EQ(area->positionHitLocal, Vector2(0.5f, 0));
    EXPECT_FALSE(area->HitTestPoint({11.1f, 0}, 1.0f));
    // The hit flag tells of the latest test, so the miss clears what the earlier hit had set.
    EXPECT_FALSE(area->hit);
}

// The limit is checked before anything is stored: 1.99 against a minimum of 2 leaves even
// positionHit at its default, while 2.0 takes health from 10 to 8.
TEST_F(AreaDamageTest, DamageBelowTheMinimumLeavesNoTraceAndTheMinimumItselfCounts) {
    AreaDamage* area = MakeArea(body, "head", 10.0f);
    area->minDamage = 2.0f;
    Step();
    EXPECT_FALSE(area->HitTestPoint({0.1f, 0}, 1.99f));
    EXPECT_EQ(area->positionHit, Vector2());
    EXPECT_FLOAT_EQ(area->health, 10.0f);
    EXPECT_TRUE(area->HitTestPoint({0.1f, 0}, 2.0f));
    EXPECT_FLOAT_EQ(area->health, 8.0f);
}

// An empty name matches any area. Otherwise the name has to be the area's own or one in its events
// list.
TEST_F(AreaDamageTest, EventNamesMatchTheEmptyNameTheAreaNameAndItsEvents) {
    AreaDamage* area = MakeArea(body, "head", 10.0f);
    area->events = {"shot", "fire"};
    EXPECT_TRUE(area->EventExists(""));
    EXPECT_TRUE(area->EventExists("head"));
    EXPECT_TRUE(area->EventExists("fire"));
    EXPECT_FALSE(area->EventExists("leg"));
    Step();
    // The point is the centre itself, so it is the event name alone that refuses this hit.
    EXPECT_FALSE(area->HitTestPoint({0, 0}, 1.0f, 0.5f, "leg"));
    EXPECT_TRUE(area->HitTestPoint({0, 0}, 1.0f, 0.5f, "shot"));
}

TEST_F(AreaDamageTest, StartRoundsTheCentreUpToThousandthsAndStartsComponentsOnce) {
    Journal journal;
    AreaDamage* area = MakeArea(body, "head", 4.0f);
    area->position = {0.1234f, -0.1234f};
    auto* comp = body->AddComponent<RecordingComponent>();
    comp->journal = &journal;
    // The empty entry comes first to show that starting skips it and still reaches the component
    // behind it.
    area->listComps = {Ref<ComponentArea>(), Ref<ComponentArea>(comp)};
    area->Activation(1.0f);  // before its first frame: starts now
    EXPECT_TRUE(area->startMade);
    // Start health is taken before the damage of this same call, so it is 4 and not 3.
    EXPECT_FLOAT_EQ(area->startHealth, 4.0f);
    EXPECT_FLOAT_EQ(area->position.x, 0.124f);
    EXPECT_FLOAT_EQ(area->position.y, -0.123f);
    Step(3);
    EXPECT_EQ(comp->starts, 1);
}

// No hit is needed: health is already 0 when the area starts. Adding it does not fire it yet, the
// first frame does, and it then switches itself off like any area without reuse.
TEST_F(AreaDamageTest, AnAreaAuthoredWithHealthZeroFiresAsSoonAsItStarts) {
    Journal journal;
    AreaDamage* area = MakeArea(body, "head", 0.0f);
    auto* comp = body->AddComponent<RecordingComponent>();
    comp->journal = &journal;
    comp->label = "comp";
    area->listComps.emplace_back(comp);
    EXPECT_TRUE(journal.entries.empty());
    Step();
    EXPECT_EQ(journal.entries, std::vector<std::string>{"comp"});
    EXPECT_FALSE(area->IsEnabled());
}

// While disabled, 5 damage on a health of 2 stops at 0 and nothing fires. The firing stays due
// until the next Activation after enabling.
TEST_F(AreaDamageTest, ADisabledAreaTakesDamageAndFiresAtItsNextActivationOnceEnabled) {
    Journal journal;
    AreaDamage* area = MakeArea(body, "head", 2.0f);
    auto* comp = body->AddComponent<RecordingComponent>();
    comp->journal = &journal;
    comp->label = "comp";
    area->listComps.emplace_back(comp);
    Step();
    area->SetEnabled(false);
    area->Activation(5.0f);
    EXPECT_FLOAT_EQ(area->health, 0.0f);
    EXPECT_TRUE(journal.entries.empty());
    area->SetEnabled(true);
    // Zero damage is enough, since health is already at 0; firing then refills it to 2.
    area->Activation(0.0f);
    EXPECT_EQ(journal.entries.size(), 1u);
    EXPECT_FLOAT_EQ(area->health, 2.0f);
}

// Fixes the order of one firing: the area's listeners, each listed component followed by its own
// listeners, then the shared actions.
TEST_F(AreaDamageTest, FiringRunsListenersThenComponentsInListOrderThenSharedActions) {
    Journal journal;
    AreaDamage* area = MakeArea(body, "head", 1.0f);
    auto* owner = body->AddComponent<Owner>();
    owner->journal = &journal;
    std::vector<RecordingComponent*> comps;
    for (const char* label : {"first", "second", "third"}) {
        auto* c = body->AddComponent<RecordingComponent>();
        c->journal = &journal;
        c->label = label;
        comps.push_back(c);
    }
    RecordingAction action;
    action.journal = &journal;
    action.label = "sound";
    // The list order differs from the order of creation and has a gap, so the journal shows that
    // the list decides and that an empty entry is passed over.
    area->listComps = {Ref<ComponentArea>(comps[2]), Ref<ComponentArea>(), Ref<ComponentArea>(comps[0]),
                       Ref<ComponentArea>(comps[1])};
    area->listScriptable = {Ref<AreaScriptableComponent>(&action)};
    area->AddListener(AreaDamage::Listener::Of(*owner, &Owner::OnArea));
    // Registers on the components in the list rather than on the area, so the list is filled
    // before this call.
    area->AddComponentListener(ComponentListener<RecordingComponent>::Of(*owner, &Owner::OnComponent));
    Step();
    area->Activation();
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"listener:head", "third", "heard:third", "first",
                                                         "heard:first", "second", "heard:second", "sound"}));
    // A component that is gone is skipped at the next firing.
    area->reuse = true;
    // The first firing switched the area off, as reuse was still false, so it has to be enabled
    // again before it can fire a second time.
    area->SetEnabled(true);
    // Removed at once, without waiting for a frame; its entry stays in listComps and has to be
    // passed over.
    world->DestroyImmediate(comps[0]);
    journal.entries.clear();
    area->Activation();
    EXPECT_EQ(journal.entries,
              (std::vector<std::string>{"listener:head", "third", "heard:third", "second", "heard:second", "sound"}));
}

// The same object and method count as one listener, however often they are added. A different
// method of the same object is a second listener and runs after the first.
TEST_F(AreaDamageTest, RegisteringTheSameListenerAgainKeepsItOnceAndAnotherIsAppended) {
    Journal journal;
    AreaDamage* area = MakeArea(body, "head", 1.0f);
    area->reuse = true;
    auto* owner = body->AddComponent<Owner>();
    owner->journal = &journal;
    const auto same = AreaDamage::Listener::Of(*owner, &Owner::OnArea);
    area->AddListener(same);
    area->AddListener(same);
    EXPECT_EQ(area->onActivationListener.Count(), 1);
    area->AddListener(AreaDamage::Listener::Of(*owner, &Owner::OnOther));
    EXPECT_EQ(area->onActivationListener.Count(), 2);
    Step();
    area->Activation();
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"listener:head", "other:head"}));
}

// Adding a listener that is already there moves it to the end: mine, then other, then mine again
// leaves two entries, with other before mine.
TEST_F(AreaDamageTest, AddComponentListenerTwiceLeavesItRegisteredOnceAndLast) {
    Journal journal;
    AreaDamage* area = MakeArea(body, "head", 1.0f);
    auto* owner = body->AddComponent<Owner>();
    auto* other = body->AddComponent<Owner>();
    owner->journal = other->journal = &journal;
    auto* comp = body->AddComponent<RecordingComponent>();
    comp->journal = &journal;
    comp->label = "c";
    area->listComps.emplace_back(comp);
    const auto mine = ComponentListener<RecordingComponent>::Of(*owner, &Owner::OnComponent);
    area->AddComponentListener(mine);
    area->AddComponentListener(mine);
    EXPECT_EQ(comp->onActivationListener.Count(), 1);
    area->AddComponentListener(ComponentListener<RecordingComponent>::Of(*other, &Owner::OnComponent));
    area->AddComponentListener(mine);
    EXPECT_EQ(comp->onActivationListener.Count(), 2);
    // Built in the expected order, other first and then mine, to compare the whole list and not
    // just its count.
    auto expected = ComponentListener<RecordingComponent>::Of(*other, &Owner::OnComponent);
    expected.Add(mine);
    EXPECT_TRUE(comp->onActivationListener == expected);
}

// The leg area is merely the one asked: its calls act on areas of the given name on its own
// object. The area called arm on the other object is there to show that it is left alone.
TEST_F(AreaDamageTest, ByNameOperationsReachOnlyTheAreasOfThatNameOnTheSameObject) {
    AreaDamage* a1 = MakeArea(body, "arm", 5.0f);
    AreaDamage* a2 = MakeArea(body, "arm", 5.0f);
    AreaDamage* leg = MakeArea(body, "leg", 5.0f);
    GameObject* elsewhere = GameObject::Create("Other");
    AreaDamage* foreign = MakeArea(elsewhere, "arm", 5.0f);
    Step();
    leg->Disable("arm");
    EXPECT_FALSE(a1->IsEnabled());
    EXPECT_FALSE(a2->IsEnabled());
    EXPECT_TRUE(leg->IsEnabled());
    EXPECT_TRUE(foreign->IsEnabled());
    leg->Enable("arm");
    EXPECT_TRUE(a1->IsEnabled() && a2->IsEnabled());
    // Activation by name fires both arms, which switches them off as they are not reused.
    leg->Activation(std::string("arm"));
    EXPECT_FALSE(a1->IsEnabled());
    EXPECT_FALSE(a2->IsEnabled());
    EXPECT_FLOAT_EQ(foreign->health, 5.0f);
    // Given an object instead of a name, the call reaches the areas of that object, here the one
    // that the calls by name left alone.
    leg->Activation(*elsewhere);
    EXPECT_FALSE(foreign->IsEnabled());
    // Destroy by name takes effect with the next frame, so a step runs before the remaining areas
    // are compared.
    leg->Destroy("arm");
    Step();
    EXPECT_EQ(body->GetComponents<AreaDamage>(), std::vector<AreaDamage*>{leg});
}

// The format is object, type, area name, centre and radius, with a semicolon between the
// coordinates and the radius in brackets.
TEST_F(AreaDamageTest, ToStringNamesObjectAreaCentreAndRadius) {
    AreaDamage* area = MakeArea(body, "head", 1.0f, 0.5f);
    area->position = {0.1f, 0.25f};
    EXPECT_EQ(area->ToString(), "Head.AreaDamage(head:0.1;0.25 [0.5])");
}

TEST_F(AreaDamageTest, GetAreaComponentLooksInComponentsThenSharedActions) {
    AreaDamage* area = MakeArea(body, "head", 1.0f);
    auto* comp = body->AddComponent<RecordingComponent>();
    RecordingAction action;
    // The component is already on the same object, yet it is not found: the search goes through
    // the area's two lists, not through the object.
    EXPECT_EQ(area->GetAreaComponent<RecordingComponent>(), nullptr);
    area->listComps.emplace_back(comp);
    area->listScriptable.emplace_back(&action);
    EXPECT_EQ(area->GetAreaComponent<RecordingComponent>(), comp);
    EXPECT_EQ(area->GetAreaComponent<RecordingAction>(), &action);
    EXPECT_FALSE(area->ComponentInList<EventActivationArea>());
    EXPECT_TRUE(area->IsConnected(*comp));
    EXPECT_TRUE(area->IsConnected(action));
    // A connection needs both sides: the component points to the area and the area lists it. The
    // loose component below has only the pointer, so it gets null.
    comp->area = area;
    EXPECT_EQ(comp->GetConnectedArea(), area);
    auto* loose = body->AddComponent<RecordingComponent>();
    loose->area = area;
    EXPECT_EQ(loose->GetConnectedArea(), nullptr);
}

// Loads a body whose head area lists Body, which stands for the EventActivationArea on that
// object. Firing the head runs the scene call, and that disables the arm area on the child.
TEST_F(AreaDamageTest, EventActivationAreaRunsItsSceneCallsThenItsListenerAndWithOneAreaRemovesItself) {
    const nlohmann::json scene = {
        {"objects",
         nlohmann::json::array({{
             {"name", "Body"},
             {"components",
              nlohmann::json::array({
                  {{"type", "AreaDamage"},
                   {"areaName", "head"},
                   {"health", 1.0},
                   {"reuse", true},
                   {"listComps", {"Body"}}},
                  {{"type", "EventActivationArea"},
                   {"oneArea", true},
                   {"activation", nlohmann::json::array(
                                      {{{"target", "Body/Arm"}, {"method", "AreaDamage.Disable"}, {"arg", "arm"}}})}},
              })},
             {"children", nlohmann::json::array({{{"name", "Arm"},
                                                  {"components", nlohmann::json::array({{{"type", "AreaDamage"},
                                                                                         {"areaName", "arm"}}})}}})},
         }})}};
    ASSERT_TRUE(world->LoadSceneFromJson("body", scene, "body.json"));
    GameObject* loaded = GameObject::Find("Body");
    ASSERT_NE(loaded, nullptr);
    AreaDamage* head = loaded->GetComponent<AreaDamage>();
    AreaDamage* arm = loaded->GetTransform().Find("Arm")->GetGameObject().GetComponent<AreaDamage>();
    Step();
    head->Activation();
    EXPECT_FALSE(arm->IsEnabled());
    // The component removes itself after its firing because oneArea is set; the frame lets that
    // happen before it is looked up.
    Step();
    EXPECT_EQ(loaded->GetComponent<EventActivationArea>(), nullptr);
    // The list keeps its length: the entry is still there but now tests false, which is how the
    // next firing knows to skip it.
    EXPECT_FALSE(head->listComps[0]);
    head->Activation();  // the removed entry is skipped
    EXPECT_TRUE(head->IsEnabled());
}

TEST_F(AreaDamageTest, ComponentAreaTestLogsEveryWatchedFiringAndFollowsTheCentre) {
    AreaDamage* area = MakeArea(body, "head", 1.0f, 0.5f);
    area->position = {0.1f, 0.25f};
    area->reuse = true;
    body->GetTransform().SetPosition({3, 0});
    GameObject* probeObject = GameObject::Create("Probe");
    // The probe is inactive until objectAreas is set, so it does not wake up without an area to
    // watch.
    probeObject->SetActive(false);
    auto* probe = probeObject->AddComponent<ComponentAreaTest>();
    probe->objectAreas = area;
    probeObject->SetActive(true);
    Step();
    area->Activation();
    EXPECT_TRUE(log->Contains(LogLevel::Info, "ComponentAreaTest:Head.AreaDamage(head:0.1;0.25 [0.5])"));
    // The probe takes the centre in world space: the body at 3 plus the local 0.1 gives 3.1. The
    // sum is not exact in floats, hence the small tolerance.
    EXPECT_NEAR(probe->position.x, 3.1f, 1e-5f);
    EXPECT_NEAR(probe->position.y, 0.25f, 1e-5f);
}

}  // namespace
}  // namespace dh::test
