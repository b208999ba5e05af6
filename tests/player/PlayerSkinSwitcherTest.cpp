/*
 * Checks that a waking character swaps its sprites for the look chosen by a static number,
 * PlayerSkinSwitcher::Current(). Each case writes the number, builds an inactive character,
 * activates it and reads the sprites one frame later. The renderers cover a child, a listed object
 * outside the character and a sprite that no skin entry holds.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PlayerSkinSwitcher.h"
#include "player/PlayerTypes.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

class PlayerSkinSwitcherTest : public WorldFixture {
protected:
    void SetUp() override {
        RegisterPlayerTypes();
        WorldFixture::SetUp();
    }
    Sprite heads[3], torso, hat;
};

TEST_F(PlayerSkinSwitcherTest, EachLostLifeDressesTheNextLook) {
    // Pairs of look and expected sprite index. With three sprites listed, 5 runs past the end and
    // gives the last one, 2, and so does -1.
    for (const auto& [look, expected] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{5, 2}, std::pair{-1, 2}}) {
        PlayerSkinSwitcher::Current() = look;
        GameObject* character = GameObject::Create("Player");
        // Kept inactive while it is built, so the switcher does not wake before its skin and
        // renderers are set.
        character->SetActive(false);
        auto* head = GameObject::Create("Head", &character->GetTransform())->AddComponent<SpriteRenderer>();
        // The head starts on sprite 1 and the hat on sprite 0, so the swap has to recognise an
        // entry by more than its first sprite.
        head->SetSprite(&heads[1]);
        auto* body = GameObject::Create("Body", &character->GetTransform())->AddComponent<SpriteRenderer>();
        body->SetSprite(&torso);
        GameObject elsewhere("Hat");
        auto* worn = elsewhere.AddComponent<SpriteRenderer>();
        worn->SetSprite(&heads[0]);
        auto* switcher = character->AddComponent<PlayerSkinSwitcher>();
        PlayerRenderSkins headLooks;
        headLooks.sprites = {Ref<Sprite>(&heads[0]), Ref<Sprite>(&heads[1]), Ref<Sprite>(&heads[2])};
        switcher->skin = {headLooks};
        switcher->renders = {Ref<SpriteRenderer>(worn)};
        character->SetActive(true);
        Step(1);
        EXPECT_EQ(head->GetSprite(), &heads[expected]) << "look " << look;
        EXPECT_EQ(worn->GetSprite(), &heads[expected]) << "listed renderers change too";
        EXPECT_EQ(body->GetSprite(), &torso) << "sprites no entry lists stay";
        world->Destroy(character);
        Step(1);
    }
    PlayerSkinSwitcher::SwitchSkin();
    EXPECT_EQ(PlayerSkinSwitcher::Current(), 0);
}

}  // namespace
}  // namespace dh::test
