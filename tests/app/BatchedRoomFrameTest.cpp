/*
 * Draws one fought-over room twice from the same world state, first as the device stands and then
 * with batching turned off, and requires the same picture from far fewer draw calls. SetUp places
 * the zombies and the gun, Fight advances the world until bodies are marked, and HoledRenderers
 * confirms that there is damage to draw. No world frame may run between the two draws, or movement
 * would show up as differing pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "characters/ZombieInHome.h"
#include "modes/ManagerZombies.h"
#include "modes/SettingsStartGame.h"
#include "platform/core/AssetStore.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Display.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Material.h"
#include "platform/render/RenderStats.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "player/Player.h"
#include "tests/app/GameFixture.h"
#include "weapons/WeaponHands.h"

namespace dh::test {
namespace {

// The shipped room in a fight: a shotgun beside the player fires into shipped zombies
// until their bodies carry holes and blood, on a full-size offscreen screen.
class BatchedRoomFrameTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(display.Open(true, 1280, 720));
        SettingsStartGame::GameMode() = SettingsStartGame::NONE;
        ASSERT_TRUE(world->LoadScene("room_1"));
        // Disabled spawners add no zombies of their own, so the targets are the six placed below:
        // two of each kind, from x 5.0 in steps of 0.6 up to 8.0.
        for (ManagerZombies* spawner : FindObjectsOfType<ManagerZombies>(true)) spawner->SetEnabled(false);
        Player::GodMode() = true;
        const char* const kinds[] = {"templates/zombies/walker", "templates/zombies/runner", "templates/zombies/brute"};
        for (int i = 0; i < 6; ++i) {
            const auto* zombie = AssetStore::Load<GameObject>(kinds[i % 3]);
            ASSERT_NE(zombie, nullptr);
            Instantiate(*zombie, Vector3{5.0f + 0.6f * static_cast<float>(i), -2.9f, 0.0f}, 0.0f);
        }
        const auto* gun = AssetStore::Load<GameObject>("templates/weapon_shotgun");
        ASSERT_NE(gun, nullptr);
        shotgun = Instantiate(*gun, Vector3{3.6f, -1.6f, 0.0f}, 0.0f)->GetComponent<WeaponHands>();
        ASSERT_NE(shotgun, nullptr);
        shotgun->OnSwitchWeapon(true, false);
    }

    void TearDown() override {
        display.Close();
        GameFixture::TearDown();
    }

    // Pulls the trigger on frames 15, 30, 45 and so on and releases it one frame later, so that
    // the next pull is a new press. The magazine is refilled before each pull, so a long fight
    // cannot run dry: 240 frames give 16 pulls.
    void Fight(int frames) {
        for (int f = 1; f <= frames; ++f) {
            if (f % 15 == 0) {
                shotgun->SetMagazine(8);
                shotgun->OnKeyShot(true);
                if (shotgun->IsReady(true)) shotgun->Shot(12.0f);
            } else if (f % 15 == 1) {
                shotgun->OnKeyShot(false);
            }
            world->Frame(1.0f / 60.0f);
        }
    }

    static int HoledRenderers() {
        return static_cast<int>(std::count_if(Renderer::All().begin(), Renderer::All().end(), [](const Renderer* r) {
            const Material* m = r->SharedMaterial();
            // Renderers with no material or without this property are passed over before the
            // vector is read.
            return m && m->HasProperty("PositionHole1") && m->GetVector("PositionHole1").w >= 0.5f;
        }));
    }

    Display display;
    WeaponHands* shotgun = nullptr;
};

TEST_F(BatchedRoomFrameTest, FightDrawnInBatchesMatchesEveryQuadDrawnAlone) {
    Fight(240);
    ASSERT_GT(HoledRenderers(), 3) << "the shots left holes";
    display.DrawFrame();
    // Kept by value, because the second DrawFrame gives LastFrame new figures.
    const RenderStats batched = RenderStats::LastFrame();
    const std::unique_ptr<Texture2D> inBatches = display.CaptureTexture();
    GraphicsDevice::Current()->SetBatching(false);
    display.DrawFrame();
    const RenderStats alone = RenderStats::LastFrame();
    const std::unique_ptr<Texture2D> oneByOne = display.CaptureTexture();
    ASSERT_TRUE(inBatches && oneByOne);

    EXPECT_EQ(batched.sprites, alone.sprites);
    EXPECT_GE(alone.drawCalls, alone.sprites) << "every quad in a call of its own";
    // A twentyfold saving without division: 400 calls alone allow at most 20 in batches.
    EXPECT_LE(batched.drawCalls * 20, alone.drawCalls) << batched.drawCalls << " calls for " << batched.sprites;
    int differing = 0;
    for (int y = 0; y < inBatches->Height(); ++y)
        for (int x = 0; x < inBatches->Width(); ++x) {
            const Color a = inBatches->GetPixel(x, y), b = oneByOne->GetPixel(x, y);
            // A channel may be off by one step of 1/255, while two steps count as a difference.
            // Alpha is not compared.
            if (std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)}) > 1.5f / 255.0f)
                ++differing;
        }
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace dh::test
