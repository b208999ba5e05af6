/*
 * Brings the application to its starting state from built-in data and stored settings. Apply loads
 * the build and mini-game records first, then settles the language, derives the resource variant
 * from it, sets the sound groups and finally feeds the default dictionary to the localization
 * manager. The steps share state through the framework's settings and localization services, so
 * their order matters.
 */
#include "publisher/shell/LaunchSetup.h"

#include "platform/audio/SoundGroup.h"
#include "platform/framework/Framework.h"
#include "platform/framework/LocalizationManager.h"
#include "platform/framework/SettingsStore.h"
#include "publisher/shell/BuiltinDataComponent.h"
#include "publisher/shell/Constant.h"

namespace KorvelGame {
namespace {

// A language added here also needs its own case in ResourceVariant, or it would get the "zh-cn"
// resources.
bool Shipped(dh::Language language) {
    return language == dh::Language::ChineseSimplified || language == dh::Language::ChineseTraditional ||
           language == dh::Language::English || language == dh::Language::Korean;
}

}  // namespace

std::string LaunchSetup::Apply(BuiltinDataComponent& builtinData) {
    builtinData.InitBuildInfo();
    builtinData.InitMiniGameInfo();
    ApplyLanguage();
    // Must follow ApplyLanguage, since the variant is read from the language just set; taken
    // earlier it could name the resources of the previous language.
    const std::string variant = ResourceVariant();
    ApplySound();
    // An empty text skips the parsing, and start-up continues without the default dictionary.
    if (const std::string dictionary = builtinData.DefaultDictionaryText(); !dictionary.empty())
        dh::Framework::Localization().ParseDictionary(dictionary);
    return variant;
}

void LaunchSetup::ApplyLanguage() {
    dh::SettingsStore& settings = dh::Framework::Setting();
    dh::LocalizationManager& localization = dh::Framework::Localization();
    dh::Language language = localization.GetLanguage();
    // A stored choice wins over the localization manager's current language. A stored name that
    // cannot be parsed becomes Unspecified, which the check below turns into English.
    if (settings.HasSetting(Constant::Setting::Language))
        language =
            dh::LanguageFromName(settings.GetString(Constant::Setting::Language)).value_or(dh::Language::Unspecified);
    // This also covers a first start with nothing stored: a current language outside the four is
    // replaced by English and saved. A shipped language is applied without being written to the
    // settings.
    if (!Shipped(language)) {
        language = dh::Language::English;
        settings.SetString(Constant::Setting::Language, dh::LanguageName(language));
        settings.Save();
    }
    localization.SetLanguage(language);
}

std::string LaunchSetup::ResourceVariant() {
    switch (dh::Framework::Localization().GetLanguage()) {
    case dh::Language::ChineseTraditional: return "zh-tw";
    case dh::Language::English: return "en-us";
    case dh::Language::Korean: return "ko-kr";
    // Simplified Chinese takes this branch, as does a language without a case above.
    default: return "zh-cn";
    }
}

void LaunchSetup::ApplySound() {
    dh::SettingsStore& settings = dh::Framework::Setting();
    struct GroupKeys {
        const char* group;
        const char* muted;
        const char* volume;
        float defaultVolume;
    };
    // Each group falls back to unmuted and its own default volume when nothing is stored, so on a
    // first start music plays at 0.3 and the other two groups at 1.0.
    for (const GroupKeys& g :
         {GroupKeys{"Music", Constant::Setting::MusicMuted, Constant::Setting::MusicVolume, 0.3f},
          GroupKeys{"Sound", Constant::Setting::SoundMuted, Constant::Setting::SoundVolume, 1.0f},
          GroupKeys{"UISound", Constant::Setting::UISoundMuted, Constant::Setting::UISoundVolume, 1.0f}}) {
        dh::SoundGroup& group = dh::SoundGroup::Get(g.group);
        group.mute = settings.GetBool(g.muted, false);
        group.volume = settings.GetFloat(g.volume, g.defaultVolume);
    }
}

}  // namespace KorvelGame
