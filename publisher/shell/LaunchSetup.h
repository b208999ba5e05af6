#pragma once

#include <string>

namespace KorvelGame {

class BuiltinDataComponent;

// What the entrance procedure reads and applies when the application starts: the build
// records, the language, the resource variant, the sound groups and the dictionary.
class LaunchSetup {
public:
    // Runs every step in order; returns the resource variant ("zh-cn", "en-us", ...).
    static std::string Apply(BuiltinDataComponent& builtinData);

    // The language the texts are shown in; a stored language other than the four the
    // publisher ships becomes English and is stored.
    static void ApplyLanguage();
    static std::string ResourceVariant();
    static void ApplySound();
};

}  // namespace KorvelGame
