/*
 * Checks the records that hang on a damage area, and the identifier bookkeeping of ObjectDamage. A
 * fake zombie writes down the calls an animation record makes on it, so that case needs no area.
 * The sound cases put a record in an area's listScriptable, run one frame to start the area, then
 * call Activation many times and read the clip left on the AudioSource. ObjectDamage is built
 * directly and asked about its own contents.
 */
#include <map>
#include <string>
#include <vector>

#include "gore/areas/AnimationAreaDamage.h"
#include "gore/areas/IAnimationAreaZombie.h"
#include "gore/areas/PlaySoundArea.h"
#include "gore/sprites/ObjectDamage.h"
#include "platform/core/Random.h"
#include "tests/gore/GoreFixture.h"

namespace dh::test {
namespace {

class AreaRecordsTest : public GoreFixture {};

class ZombieCalls : public IAnimationAreaZombie {
public:
    // One log shared by the six overrides, so the order of calls to different operations is
    // compared along with their arguments.
    std::vector<std::string> calls;
    void AnimatorPlay(const std::string& s) override { calls.push_back("AnimatorPlay " + s); }
    void AnimatorPlayInMove(const std::string& s) override { calls.push_back("AnimatorPlayInMove " + s); }
    void AnimatorPlayStand(const std::string& s) override { calls.push_back("AnimatorPlayStand " + s); }
    void SwitchBreakLeg(const std::string& s) override { calls.push_back("SwitchBreakLeg " + s); }
    void SwitchMoveBreakLeg() override { calls.push_back("SwitchMoveBreakLeg"); }
    void SwitchMoveLame() override { calls.push_back("SwitchMoveLame"); }
};

TEST_F(AreaRecordsTest, AnimationAreaDamageCallsTheZombieOperationItsMethodNames) {
    using M = AnimationAreaDamage::MethodToPlay;
    // SwitchMoveBreakLeg makes two calls, the leg switch and then the stand animation with the
    // record's string. SwitchMoveLame makes one call and leaves the string unused.
    const std::vector<std::pair<M, std::vector<std::string>>> cases = {
        {M::AnimatorPlay, {"AnimatorPlay hit"}},
        {M::AnimatorPlayInMove, {"AnimatorPlayInMove hit"}},
        {M::AnimatorPlayStand, {"AnimatorPlayStand hit"}},
        {M::SwitchBreakLeg, {"SwitchBreakLeg hit"}},
        {M::SwitchMoveBreakLeg, {"SwitchMoveBreakLeg", "AnimatorPlayStand hit"}},
        {M::SwitchMoveLame, {"SwitchMoveLame"}},
    };
    for (const auto& [method, expected] : cases) {
        ZombieCalls zombie;
        AnimationAreaDamage{"hit", method}.PlayState(zombie);
        EXPECT_EQ(zombie.calls, expected) << static_cast<int>(method);
    }
}

TEST_F(AreaRecordsTest, PlaySoundAreaWithoutRandomClipsAlwaysPlaysTheDefaultOnTheBodysSource) {
    GameObject* body = GameObject::Create("Body");
    auto* source = body->AddComponent<AudioSource>();
    // The area goes on this child while the AudioSource is on the parent, so the record has to
    // find its source further up the hierarchy.
    GameObject* part = GameObject::Create("Arm", &body->GetTransform());
    AreaDamage* area = MakeArea(part, "arm", 1.0f);
    area->reuse = true;
    AudioClip clip("groan", nullptr, 1.0f);
    PlaySoundArea sound;
    sound.audioClip = &clip;
    area->listScriptable.emplace_back(&sound);
    Step();
    for (int i = 0; i < 20; ++i) {
        // Cleared on each pass, so a clip left by the previous activation cannot satisfy the
        // check.
        source->clip.Reset();
        area->Activation();
        EXPECT_EQ(source->clip.Get(), &clip);
    }
    EXPECT_EQ(sound.source.Get(), source);
}

TEST_F(AreaRecordsTest, PlaySoundAreaPicksTheDefaultAsOftenAsEachRandomClip) {
    GameObject* body = GameObject::Create("Body");
    auto* source = body->AddComponent<AudioSource>();
    AreaDamage* area = MakeArea(body, "head", 1.0f);
    area->reuse = true;
    AudioClip fallback("default", nullptr, 1.0f), a("a", nullptr, 1.0f), b("b", nullptr, 1.0f);
    PlaySoundArea sound;
    sound.audioClip = &fallback;
    sound.randomClip = {Ref<AudioClip>(&a), Ref<AudioClip>(&b)};
    area->listScriptable.emplace_back(&sound);
    Step();
    Random::InitState(7);
    std::map<const AudioClip*, int> counts;
    for (int i = 0; i < 3000; ++i) {
        area->Activation();
        ++counts[source->clip.Get()];
    }
    // Also fails if an activation ever left a null or foreign clip on the source, since that would
    // add a fourth key.
    ASSERT_EQ(counts.size(), 3u);
    // Three equally likely clips over 3000 draws give 1000 each with a standard deviation of about
    // 26, so 120 is a wide margin, and the fixed seed makes the result repeatable.
    for (const AudioClip* c : {&fallback, &a, &b}) EXPECT_NEAR(counts[c], 1000, 120) << c->Name();
}

TEST_F(AreaRecordsTest, ObjectDamageTrimsAndStopsCopyingAtADuplicateIdentifier) {
    Texture2D source, created;
    const ObjectDamage one(&source, &created, "  body ", " A ");
    EXPECT_EQ(one.listID, std::vector<std::string>{"A"});
    EXPECT_EQ(one.group, "body");
    EXPECT_TRUE(one.CheckID(" A"));
    EXPECT_EQ(one.texture(), &created);
    EXPECT_EQ(one.sprite(), nullptr);

    const ObjectDamage dup(&source, &created, "body", "B", {"A", "B", "C"});
    EXPECT_TRUE(log->Contains(LogLevel::Error, "#512484 ObjectDamage:\nИдентификатор уже существует - B"));
    // Three old identifiers and the new one make four slots. A is copied, copying stops at B,
    // slots 1 and 2 stay empty, and the new B still takes the last slot.
    EXPECT_EQ(dup.listID, (std::vector<std::string>{"A", "", "", "B"}));
    EXPECT_EQ(dup.GetListID(), "[A][][][B]");

    const ObjectDamage two(&source, &created, "body", "B", {"A"});
    // The empty entry in the list is ignored, so A with the new B matches the stored A and B.
    EXPECT_TRUE(two.IsCopy(&source, {"A", ""}, "B", "body"));
    EXPECT_FALSE(two.IsCopy(&source, {"C"}, "B", "body"));
    EXPECT_FALSE(two.IsCopy(&source, {"A"}, "B", " body"));  // the argument is not trimmed
    EXPECT_FALSE(two.IsCopy(&source, "B", "body"));          // two damages, not exactly one
    EXPECT_TRUE(ObjectDamage(&source, &created, "body", "B").IsCopy(&source, "B", "body"));
    // Either texture of the pair is accepted, together with any one of the stored identifiers and
    // the group.
    EXPECT_TRUE(two.IsCreated(&created, "A", "body"));
    EXPECT_TRUE(two.IsCreated(&source, "B", "body"));
    EXPECT_FALSE(two.IsCreated(&source, "C", "body"));
}

}  // namespace
}  // namespace dh::test
