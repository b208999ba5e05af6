#include "screens/options/SettingsGame.h"

#include <algorithm>
#include <string>

#include "characters/TestDummy.h"
#include "characters/WeaponCartridge.h"
#include "characters/ZombieInHome.h"
#include "gore/blood/BloodLimits.h"
#include "gore/blood/WeaponEffectsHits.h"
#include "gore/sprites/DamageSetting.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"
#include "run/PlayerPrefsFile.h"
#include "run/RenderDetail.h"
#include "weapons/WeaponHands.h"

namespace dh {

namespace {
constexpr const char* maxRagdollsKey = "maxRagdolls";
constexpr const char* damageKey = "damage";
constexpr const char* effectsKey = "effectsHitBullet";
constexpr const char* playSoundKey = "playSound";
constexpr const char* renderDetailKey = "renderDetail";
constexpr const char* shellsKey = "shells";

void LoadToggle(Toggle* toggle, const char* key) {
    if (toggle) toggle->SetIsOnWithoutNotify(PlayerPrefsFile::GetBool(key, toggle->IsOn()));
}

// A missing control keeps what is stored.
bool StoreToggle(const Toggle* toggle, const char* key) {
    if (toggle) PlayerPrefsFile::SetBool(key, toggle->IsOn());
    return PlayerPrefsFile::GetBool(key, true);
}
}  // namespace

void SettingsGame::Reflect(TypeBuilder<SettingsGame>& t) {
    t.Field("maxRagdollsDropdown", &SettingsGame::maxRagdollsDropdown)
        .Field("shellWeaponToggle", &SettingsGame::shellWeaponToggle)
        .Field("damageToggle", &SettingsGame::damageToggle)
        .Field("effectsHitBulletToggle", &SettingsGame::effectsHitBulletToggle)
        .Field("playSound", &SettingsGame::playSound)
        .Field("renderDetail", &SettingsGame::renderDetail)
        .Field("bloodEffectsHits", &SettingsGame::bloodEffectsHits)
        .Field("bloodRagdoll", &SettingsGame::bloodRagdoll)
        .Field("buttonSave", &SettingsGame::buttonSave)
        .Method("Save", &SettingsGame::Save);
}

void SettingsGame::Start() {
    if (!buttonSave) return;
    if (Dropdown* dropdown = maxRagdollsDropdown.Get())
        dropdown->SetValueWithoutNotify(PlayerPrefsFile::GetInt(maxRagdollsKey, dropdown->Value()));
    LoadToggle(damageToggle.Get(), damageKey);
    LoadToggle(shellWeaponToggle.Get(), shellsKey);
    LoadToggle(effectsHitBulletToggle.Get(), effectsKey);
    LoadToggle(playSound.Get(), playSoundKey);
    LoadToggle(renderDetail.Get(), renderDetailKey);
    Ref<SettingsGame> self(this);
    buttonSave->onClick.AddListener([self] {
        if (self) self->Save();
    });
    Save();
}

int SettingsGame::RagdollCount() const {
    const Dropdown* dropdown = maxRagdollsDropdown.Get();
    return dropdown ? dropdown->ChosenNumber("Ragdoll").value_or(0) : 0;
}

void SettingsGame::Save() {
    if (const Dropdown* dropdown = maxRagdollsDropdown.Get())
        PlayerPrefsFile::SetInt(maxRagdollsKey, dropdown->Value());
    const int ragdolls = RagdollCount();
    ZombieInHome::SetMaxRagdolls(ragdolls);
    TestDummy::SetMaxRagdolls(std::max(ragdolls, 1));

    DamageSetting::Set(StoreToggle(damageToggle.Get(), damageKey));

    const bool effects = StoreToggle(effectsHitBulletToggle.Get(), effectsKey);
    BloodLimits::Apply(effects, ragdolls);
    if (WeaponEffectsHits* effectsHits = bloodEffectsHits.Get();
        effectsHits && !effectsHits->effectsHitsMaterials.empty())
        effectsHits->effectsHitsMaterials.front().max = ragdolls * bloodRagdoll;
    WeaponCartridge::effectsHitIsEnabled = effects;

    AudioListener::pause = !StoreToggle(playSound.Get(), playSoundKey);

    const bool detail = StoreToggle(renderDetail.Get(), renderDetailKey);
    RenderDetail::EnableAll();
    if (!detail) RenderDetail::DisableAll();

    WeaponHands::shells = StoreToggle(shellWeaponToggle.Get(), shellsKey);

    PlayerPrefsFile::Save();
}

}  // namespace dh
