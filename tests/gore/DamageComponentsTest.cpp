/*
 * Drives the three damage components through a firing area and checks what ends up on the
 * renderers. The fixture prepares a damage list holding one sprite and its damaged copy A, and
 * each test hangs a component on an area through listComps, runs a frame to start both, then calls
 * Activation. Results are read straight after firing, while the removal of a component is checked
 * one frame later. The prepared copies live in the static SpriteWithDamage::sprites and the damage
 * setting is static too, so neither belongs to a single component.
 */
#include <string>
#include <vector>

#include "gore/sprites/DamageOfRender.h"
#include "gore/sprites/DamageOfSprite.h"
#include "gore/sprites/DamageSetting.h"
#include "gore/sprites/DamageTextureMaterial.h"
#include "gore/sprites/SpriteWithDamage.h"
#include "platform/render/Shader.h"
#include "tests/gore/GoreFixture.h"

namespace dh::test {
namespace {

// Turns each notification into a short string, so one comparison shows who fired, with what
// content and how many times.
class Listener : public Behaviour {
public:
    std::vector<std::string> heard;
    void OnSprite(DamageOfSprite& d) { heard.push_back("sprite:" + std::to_string(d.list.size())); }
    void OnRender(DamageOfRender& d) { heard.push_back("render:" + d.idDamage); }
    void OnTexture(DamageTextureMaterial& d) { heard.push_back("texture:" + d.IdDamage()); }
};

class DamageComponentsTest : public GoreFixture {
protected:
    // The base SetUp has to come first, because it registers the gore types and sets up the world
    // in which the body is created.
    void SetUp() override {
        GoreFixture::SetUp();
        body = GameObject::Create("Body");
        listener = body->AddComponent<Listener>();
        list.spriteSource = MakeSprite(MakeTexture(8, 8, Color::White(), "arm"), "arm");
        ParametersDamageSprites a;
        a.idDamage = "A";
        list.damages = {a};
        Progress progress;
        // The list has one damage and no skins, so a single step is run here; a list of any length
        // is stepped until OnStepLoad returns true. The damaged sprite can be looked up only after
        // this loading.
        list.OnStartLoad(progress);
        list.OnStepLoad(progress);
        damagedArm = list.GetSprite(list.spriteSource.Get(), "A");
    }

    // SetUp can use this type although it is declared further down, since member function bodies
    // are compiled as if the class were complete.
    struct Progress : ILoadingScreen {
        void SetProgressText(const std::string&) override {}
    };

    SpriteRenderer* Part(const std::string& name, Sprite* sprite) {
        GameObject* o = GameObject::Create(name, &body->GetTransform());
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(sprite);
        return r;
    }

    GameObject* body = nullptr;
    Listener* listener = nullptr;
    ListDamagesSprites list;
    Sprite* damagedArm = nullptr;
};

TEST_F(DamageComponentsTest, DamageOfSpriteSwapsItsRenderersUpToTheFirstEmptyOneThenRemovesItself) {
    SpriteRenderer* left = Part("Left", list.spriteSource.Get());
    SpriteRenderer* right = Part("Right", list.spriteSource.Get());
    // A renderer without a sprite ends the walk through the list, which is why the one after it
    // must keep its source sprite.
    SpriteRenderer* blank = Part("Blank", nullptr);
    SpriteRenderer* after = Part("After", list.spriteSource.Get());
    right->GetGameObject().SetActive(false);
    AreaDamage* area = MakeArea(body, "arm", 1.0f);
    auto* damage = body->AddComponent<DamageOfSprite>();
    damage->idDamage = "A";
    damage->list = {Ref<SpriteRenderer>(left), Ref<SpriteRenderer>(right), Ref<SpriteRenderer>(blank),
                    Ref<SpriteRenderer>(after)};
    damage->sources = {Ref<ListDamagesSprites>(&list)};
    area->listComps.emplace_back(damage);
    area->AddComponentListener(ComponentListener<DamageOfSprite>::Of(*listener, &Listener::OnSprite));
    Step();
    area->Activation();
    EXPECT_EQ(left->GetSprite(), damagedArm);
    EXPECT_EQ(right->GetSprite(), damagedArm);
    // The right part was switched off before firing, and swapping its sprite also switches it on.
    EXPECT_TRUE(right->GetGameObject().ActiveSelf());
    EXPECT_EQ(after->GetSprite(), list.spriteSource.Get());
    // The listener is told once and sees the whole list of four, including the entries that were
    // not swapped.
    EXPECT_EQ(listener->heard, std::vector<std::string>{"sprite:4"});
    // The component is gone after the next frame.
    Step();
    EXPECT_EQ(body->GetComponent<DamageOfSprite>(), nullptr);
}

TEST_F(DamageComponentsTest, WithTheDamageSettingOffFiringChangesNothingAndTheComponentStays) {
    // Set writes the static flag that the components consult, so it affects those created later as
    // well.
    DamageSetting::Set(false);
    EXPECT_FALSE(DamageTextureMaterial::enabledComponents);
    SpriteRenderer* arm = Part("Arm", list.spriteSource.Get());
    AreaDamage* area = MakeArea(body, "arm", 1.0f);
    auto* damage = body->AddComponent<DamageOfSprite>();
    damage->idDamage = "A";
    damage->list = {Ref<SpriteRenderer>(arm)};
    damage->sources = {Ref<ListDamagesSprites>(&list)};
    auto* render = body->AddComponent<DamageOfRender>();
    render->render = arm;
    render->listDamages = &list;
    render->idDamage = "A";
    // Both kinds hang on the same area, so one Activation shows that each of them leaves the
    // sprite alone and stays on the body.
    area->listComps = {Ref<ComponentArea>(damage), Ref<ComponentArea>(render)};
    Step();
    area->Activation();
    Step();
    EXPECT_EQ(arm->GetSprite(), list.spriteSource.Get());
    EXPECT_NE(body->GetComponent<DamageOfSprite>(), nullptr);
    EXPECT_NE(body->GetComponent<DamageOfRender>(), nullptr);
}

TEST_F(DamageComponentsTest, DamageOfRenderShowsTheReplacementThenItsDamagedCopy) {
    // This sprite is not in the damage list, so the damaged arm can appear only if replaceSprite
    // is put in place before the lookup of A.
    Sprite* other = MakeSprite(4, 4, "other");
    SpriteRenderer* arm = Part("Arm", other);
    arm->GetGameObject().SetActive(false);
    AreaDamage* area = MakeArea(body, "arm", 1.0f);
    auto* render = body->AddComponent<DamageOfRender>();
    render->render = arm;
    render->listDamages = &list;
    render->idDamage = "A";
    render->replaceSprite = list.spriteSource.Get();
    area->listComps.emplace_back(render);
    area->AddComponentListener(ComponentListener<DamageOfRender>::Of(*listener, &Listener::OnRender));
    Step();
    area->Activation();
    EXPECT_EQ(arm->GetSprite(), damagedArm);
    EXPECT_TRUE(arm->GetGameObject().ActiveSelf());
    EXPECT_EQ(listener->heard, std::vector<std::string>{"render:A"});
    Step();
    EXPECT_EQ(body->GetComponent<DamageOfRender>(), nullptr);
}

class DamageTextureMaterialTest : public DamageComponentsTest {
protected:
    // Builds a component that is fully set up before it wakes. The holder is switched off first,
    // since adding the component to an active object would wake it with empty fields, and waking
    // is when it completes its group name and decides whether to stay enabled.
    DamageTextureMaterial* Make(std::vector<Ref<SpriteRenderer>> renders, DamageTextureMaterial::Action overlay) {
        GameObject* holder = GameObject::Create("Skin", &body->GetTransform());
        holder->SetActive(false);
        auto* d = holder->AddComponent<DamageTextureMaterial>();
        d->group = "skin";
        d->nameDamage = "burn";
        d->decal = MakeTexture(5, 5, {0.5f, 0.5f, 0.5f, 1}, "burnDecal");
        d->texture = skinTexture;
        d->material = &material;
        d->overlay = overlay;
        d->renders = std::move(renders);
        holder->SetActive(true);
        return d;
    }

    // Initialised while the fixture is constructed, before SetUp runs. That works because the base
    // class already holds the vector that MakeTexture fills.
    Texture2D* skinTexture = MakeTexture(8, 8, Color::White(), "skinTex");
    Material material{Shader::defaultName};
};

TEST_F(DamageTextureMaterialTest, StartPreparesTheStampedCopyAndFiringPutsItInTheMaterial) {
    SpriteRenderer* arm = Part("Arm", list.spriteSource.Get());
    arm->color = Color::Red();
    DamageTextureMaterial* d = Make({Ref<SpriteRenderer>(arm)}, DamageTextureMaterial::Action::Multiply);
    // The name of the texture property is appended to the group on waking, before any frame has
    // run.
    EXPECT_EQ(d->group, "skin_MainTex");
    EXPECT_TRUE(d->IsEnabled());
    AreaDamage* area = MakeArea(&arm->GetGameObject(), "arm", 1.0f);
    area->listComps.emplace_back(d);
    d->area = area;
    area->AddComponentListener(ComponentListener<DamageTextureMaterial>::Of(*listener, &Listener::OnTexture));
    // The cache is static and already holds the copy made in SetUp, so growth is measured instead
    // of an absolute size.
    const std::size_t before = SpriteWithDamage::sprites.size();
    Step();
    ASSERT_EQ(SpriteWithDamage::sprites.size(), before + 1);
    Texture2D* copy = SpriteWithDamage::sprites.back().texture();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(SpriteWithDamage::sprites.back().listID, std::vector<std::string>{"burn:0;0"});
    // Multiplied by mid grey around the centre (4, 4); the source is untouched.
    EXPECT_NEAR(copy->GetPixel(4, 4).r, 0.5f, 0.01f);
    // White times 0.5 is stored as a byte, giving 127/255 or 128/255, hence the tolerance of 0.01
    // on the copy, while the source must stay exactly white.
    EXPECT_EQ(skinTexture->GetPixel(4, 4), Color::White());
    // Taken before firing and read again afterwards, so the test also shows that firing changes
    // this same material. Until then it shows the plain skin, with the renderer's red carried over
    // as its main colour.
    Material* own = arm->GetMaterial();
    EXPECT_EQ(own->GetTexture("_MainTex"), skinTexture);
    EXPECT_EQ(own->GetMainColor(), Color::Red());
    area->Activation();
    EXPECT_EQ(own->GetTexture("_MainTex"), copy);
    EXPECT_TRUE(d->searchSource);
    EXPECT_EQ(listener->heard, std::vector<std::string>{"texture:burn:0;0"});
    Step();
    // Unlike the sprite and render components, this one stays after it has fired.
    EXPECT_NE(d->GetGameObject().GetComponent<DamageTextureMaterial>(), nullptr);
}

TEST_F(DamageTextureMaterialTest, AMissingRendererIsReportedAndSkipped) {
    SpriteRenderer* arm = Part("Arm", list.spriteSource.Get());
    // The empty entry comes first, so the copy counted below proves that the loop goes on past it.
    // The error names the holder, the component and the index 0.
    DamageTextureMaterial* d = Make({Ref<SpriteRenderer>(), Ref<SpriteRenderer>(arm)},
                                    DamageTextureMaterial::Action::Default);
    AreaDamage* area = MakeArea(body, "arm", 1.0f);
    area->listComps.emplace_back(d);
    const std::size_t before = SpriteWithDamage::sprites.size();
    Step();
    EXPECT_TRUE(log->Contains(LogLevel::Error, "SpriteRenderer не найден в Skin.DamageTextureMaterial.renders[0]"));
    EXPECT_EQ(SpriteWithDamage::sprites.size(), before + 1);
}

TEST_F(DamageTextureMaterialTest, WithoutADecalOrWithTheSettingOffItSwitchesItselfOff) {
    DamageTextureMaterial* d = Make({}, DamageTextureMaterial::Action::Default);
    // An empty renderer list is no reason to switch off, so the two refusals below come from the
    // decal and the setting.
    EXPECT_TRUE(d->IsEnabled());
    GameObject* holder = GameObject::Create("NoDecal");
    holder->SetActive(false);
    auto* bare = holder->AddComponent<DamageTextureMaterial>();
    bare->texture = skinTexture;
    bare->material = &material;
    holder->SetActive(true);
    // No frame is run: the decision is made as soon as the holder becomes active.
    EXPECT_FALSE(bare->IsEnabled());
    DamageSetting::Set(false);
    EXPECT_FALSE(Make({}, DamageTextureMaterial::Action::Default)->IsEnabled());
}

}  // namespace
}  // namespace dh::test
