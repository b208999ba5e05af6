/*
 * Moves the options between the screen's controls, the preference store and the systems they
 * govern. Start loads stored values into the controls, adds the listeners and then calls Save, so
 * loading a scene applies the options by the same path as the button. Language and volumes also
 * take a shorter path: a change is applied at once and marks the store as unsaved, and LateUpdate
 * writes it when no pointer is down.
 */
#include "screens/options/SettingsGame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "characters/TestDummy.h"
#include "characters/WeaponCartridge.h"
#include "characters/ZombieInHome.h"
#include "gore/blood/BloodLimits.h"
#include "gore/blood/WeaponEffectsHits.h"
#include "gore/sprites/DamageSetting.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "run/GameLanguage.h"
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
constexpr const char* musicVolumeKey = "musicVolume";
constexpr const char* effectsVolumeKey = "effectsVolume";

void LoadToggle(Toggle* toggle, const char* key) {
    // The control's own state is the fallback, so a key not yet stored leaves the scene's default.
    // Setting it without notifying keeps loading from looking like a change by the player.
    if (toggle) toggle->SetIsOnWithoutNotify(PlayerPrefsFile::GetBool(key, toggle->IsOn()));
}

// A missing control keeps what is stored.
bool StoreToggle(const Toggle* toggle, const char* key) {
    if (toggle) PlayerPrefsFile::SetBool(key, toggle->IsOn());
    // Reads back from the store so that a missing toggle still yields the stored choice, or on
    // when there is none.
    return PlayerPrefsFile::GetBool(key, true);
}

void LoadSlider(Slider* slider, const char* key) {
    if (slider) slider->SetValueWithoutNotify(PlayerPrefsFile::GetFloat(key, slider->Value()));
}

float StoreVolume(const Slider* slider, const char* key) {
    if (slider) PlayerPrefsFile::SetFloat(key, slider->Value());
    const float volume = PlayerPrefsFile::GetFloat(key, 1.0f);
    // The stored number may be out of range: 1.7 becomes 1 and -0.2 becomes 0. NaN and infinities
    // become full volume; they are tested first because clamp would let NaN through.
    return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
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
        .Field("languageDropdown", &SettingsGame::languageDropdown)
        .Field("musicVolume", &SettingsGame::musicVolume)
        .Field("effectsVolume", &SettingsGame::effectsVolume)
        .Method("Save", &SettingsGame::Save);
}

void SettingsGame::Start() {
    // The save button decides whether this component works at all: without it, no option is
    // loaded, applied or listened to.
    if (!buttonSave) return;
    if (Dropdown* dropdown = maxRagdollsDropdown.Get())
        dropdown->SetValueWithoutNotify(PlayerPrefsFile::GetInt(maxRagdollsKey, dropdown->Value()));
    LoadToggle(damageToggle.Get(), damageKey);
    LoadToggle(shellWeaponToggle.Get(), shellsKey);
    LoadToggle(effectsHitBulletToggle.Get(), effectsKey);
    LoadToggle(playSound.Get(), playSoundKey);
    LoadToggle(renderDetail.Get(), renderDetailKey);
    LoadInstantOptions();
    Ref<SettingsGame> self(this);
    buttonSave->onClick.AddListener([self] {
        if (self) self->Save();
    });
    // Added after the controls are loaded and before the first Save, which stores and applies
    // everything, including defaults that were not in the store yet.
    ListenToInstantOptions();
    Save();
}

void SettingsGame::LoadInstantOptions() {
    if (Dropdown* dropdown = languageDropdown.Get())
        dropdown->SetValueWithoutNotify(GameLanguage::IsEnglish() ? GameLanguage::english : GameLanguage::russian);
    LoadSlider(musicVolume.Get(), musicVolumeKey);
    LoadSlider(effectsVolume.Get(), effectsVolumeKey);
}

// Language and both sliders share one handler, so a change to one of them stores and applies all
// three. The handler holds a Ref and does nothing once this object is gone.
void SettingsGame::ListenToInstantOptions() {
    Ref<SettingsGame> self(this);
    const auto changed = [self] {
        if (!self) return;
        self->StoreInstantOptions();
        self->instantUnsaved = true;
    };
    if (Dropdown* dropdown = languageDropdown.Get())
        dropdown->onValueChanged.AddListener([changed](int) { changed(); });
    for (Slider* slider : {musicVolume.Get(), effectsVolume.Get()})
        if (slider) slider->onValueChanged.AddListener([changed](float) { changed(); });
}

// A change made with no pointer down, for instance from code, is written at the next call.
void SettingsGame::LateUpdate() {
    // A drag changes a volume every frame; the file is written once, when it ends.
    if (!instantUnsaved || !Input::Pointers().empty()) return;
    instantUnsaved = false;
    PlayerPrefsFile::Save();
}

void SettingsGame::StoreInstantOptions() {
    // This also runs on every slider movement, so the language is set only when the dropdown
    // differs from the one in use.
    if (const Dropdown* dropdown = languageDropdown.Get();
        dropdown && dropdown->Value() != (GameLanguage::IsEnglish() ? GameLanguage::english : GameLanguage::russian))
        GameLanguage::Set(dropdown->Value());
    AudioListener::MusicVolume() = StoreVolume(musicVolume.Get(), musicVolumeKey);
    AudioListener::EffectsVolume() = StoreVolume(effectsVolume.Get(), effectsVolumeKey);
}

int SettingsGame::RagdollCount() const {
    const Dropdown* dropdown = maxRagdollsDropdown.Get();
    // The count comes from the option's text, while the store keeps the option's index. Reordering
    // the dropdown's options therefore changes what an already stored choice means.
    return dropdown ? dropdown->ChosenNumber("Ragdoll").value_or(0) : 0;
}

void SettingsGame::Save() {
    if (const Dropdown* dropdown = maxRagdollsDropdown.Get())
        PlayerPrefsFile::SetInt(maxRagdollsKey, dropdown->Value());
    const int ragdolls = RagdollCount();
    ZombieInHome::SetMaxRagdolls(ragdolls);
    // Dummies keep room for at least one ragdoll: a choice of 0 gives zombies 0 and dummies 1.
    TestDummy::SetMaxRagdolls(std::max(ragdolls, 1));

    DamageSetting::Set(StoreToggle(damageToggle.Get(), damageKey));

    const bool effects = StoreToggle(effectsHitBulletToggle.Get(), effectsKey);
    // The blood limits depend on two options, so both must be read before this call.
    BloodLimits::Apply(effects, ragdolls);
    // The list may be empty, and front() on an empty vector is undefined. With 10 ragdolls and the
    // default factor of 5, the first material's limit becomes 50; with 0 ragdolls it is 0.
    if (WeaponEffectsHits* effectsHits = bloodEffectsHits.Get();
        effectsHits && !effectsHits->effectsHitsMaterials.empty())
        effectsHits->effectsHitsMaterials.front().max = ragdolls * bloodRagdoll;
    WeaponCartridge::SetEffectsHitIsEnabled(effects);

    // The option means sound on and the listener flag means silence, hence the negation. GamePause
    // remembers and restores this same flag around a pause.
    AudioListener::Pause() = !StoreToggle(playSound.Get(), playSoundKey);

    const bool detail = StoreToggle(renderDetail.Get(), renderDetailKey);
    // Everything is enabled first, so the result depends on the option alone and not on what an
    // earlier save had switched off.
    RenderDetail::EnableAll();
    if (!detail) RenderDetail::DisableAll();

    WeaponHands::Shells() = StoreToggle(shellWeaponToggle.Get(), shellsKey);
    // Goes before the final write so that language and volumes reach the file together with the
    // other options.
    StoreInstantOptions();

    PlayerPrefsFile::Save();
}

}  // namespace dh
