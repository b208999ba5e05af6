/*
 * Checks the cloud that appears at a hit: where it is placed, how it drifts and when it goes away.
 * Clouds share a static shot number and position, so the order of hits matters: the first cloud of
 * a shot sits on the hit point and a later one with the same number is set apart from it. Once its
 * animation is over, a cloud switches itself off and returns to its parent's origin.
 */
#include <cmath>

#include "gore/blood/CloudBlood.h"
#include "tests/gore/blood/ParticleFixture.h"

namespace dh::test {
namespace {

class CloudBloodTest : public ParticleFixture {
protected:
    // The cloud is activated here, so a test can hit it right away. A parent is passed when home
    // position or local direction matters.
    CloudBlood* Cloud(GameObject* parent = nullptr) {
        CloudBlood* cloud = Animated<CloudBlood>("Cloud", 4, 20, parent);
        cloud->GetGameObject().SetActive(true);
        return cloud;
    }
};

TEST_F(CloudBloodTest, SecondCloudOfOneShotIsSetApartAlongItsOwnAxes) {
    MakeBody({0, 1}, 0.0f);
    CloudBlood* first = Cloud();
    CloudBlood* second = Cloud();
    CloudBlood* other = Cloud();
    // Facing into a surface whose normal points up: turned to -90 degrees.
    first->OnEffectHitBullet(Hit({1, 2}, {0, 1}, 7));
    EXPECT_FLOAT_EQ(first->GetTransform().Position().x, 1.0f);
    EXPECT_FLOAT_EQ(first->GetTransform().Position().y, 2.0f);
    EXPECT_FLOAT_EQ(first->GetTransform().Rotation(), -90.0f);

    second->OnEffectHitBullet(Hit({1, 2}, {0, 1}, 7));
    // (0.375, v) with v in [-0.75, 0], turned by -90 degrees: (v, -0.375) in the world.
    const Vector3 at = second->GetTransform().Position();
    EXPECT_NEAR(at.y, 2.0f - 0.375f, 1e-5f);
    EXPECT_GE(at.x, 1.0f - 0.75f - 1e-5f);
    EXPECT_LE(at.x, 1.0f + 1e-5f);
    // The shared position stays at the hit point (1, 2) and does not take the shifted place of the
    // second cloud, so offsets do not add up from cloud to cloud.
    EXPECT_FLOAT_EQ(CloudBlood::LastPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(CloudBlood::LastPosition().y, 2.0f);

    // The point is the same but the shot number is new, so this cloud is not shifted and the
    // shared number moves on to 8.
    other->OnEffectHitBullet(Hit({1, 2}, {0, 1}, 8));
    EXPECT_FLOAT_EQ(other->GetTransform().Position().x, 1.0f);
    EXPECT_FLOAT_EQ(other->GetTransform().Position().y, 2.0f);
    EXPECT_EQ(CloudBlood::LastIdShot(), 8);
}

TEST_F(CloudBloodTest, DriftsSinksAndGoesHomeWhenItsAnimationEnds) {
    MakeBody({0, 1}, 0.0f);
    GameObject* holder = GameObject::Create("Effects");
    // With the parent away from the world origin, a local position of zero can only mean that the
    // cloud went back to its parent.
    holder->GetTransform().SetPosition({3, 3, 0});
    CloudBlood* cloud = Cloud(holder);
    cloud->speed = 1.0f;
    cloud->gravity = {0, -5};
    cloud->OnEffectHitBullet(Hit({0, 1}, {0, 1}));
    Step(1, 0.02f);
    // Speed first takes the frame's gravity, then moves the cloud.
    EXPECT_NEAR(cloud->GetTransform().Position().x, 0.02f, 1e-5f);
    // One frame of gravity gives a speed of -5 x 0.02 = -0.1, which moves the cloud by -0.1 x 0.02
    // = -0.002, to y = 0.998.
    EXPECT_NEAR(cloud->GetTransform().Position().y, 1.0f - 5.0f * 0.02f * 0.02f, 1e-5f);
    EXPECT_TRUE(cloud->GetGameObject().ActiveInHierarchy());
    Step(30, 0.02f);  // four frames at 10 to 19 a second are over within 0.5 s
    EXPECT_FALSE(cloud->GetGameObject().ActiveInHierarchy());
    EXPECT_FLOAT_EQ(cloud->GetTransform().LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(cloud->GetTransform().LocalPosition().y, 0.0f);
}

TEST_F(CloudBloodTest, LocalDirectionTurnsWithTheParent) {
    MakeBody({0, 1}, 0.0f);
    GameObject* holder = GameObject::Create("Effects");
    holder->GetTransform().SetRotation(90.0f);
    CloudBlood* turned = Cloud(holder);
    turned->speed = 2.0f;
    turned->localAngle = true;
    turned->OnEffectHitBullet(Hit({0, 1}, {0, 1}));
    // The speed (2, 0) is taken in the parent's axes, and the parent's 90 degrees turn it into (0,
    // 2) in the world.
    EXPECT_NEAR(turned->currentSpeed.x, 0.0f, 1e-5f);
    EXPECT_NEAR(turned->currentSpeed.y, 2.0f, 1e-5f);

    CloudBlood* fixed = Cloud(holder);
    fixed->speed = 2.0f;
    fixed->OnEffectHitBullet(Hit({0, 1}, {0, 1}));
    // The parent is turned just the same, but localAngle was left at its default, so the speed
    // stays along the world's x axis.
    EXPECT_NEAR(fixed->currentSpeed.x, 2.0f, 1e-5f);
    EXPECT_NEAR(fixed->currentSpeed.y, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace dh::test
