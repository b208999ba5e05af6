/*
 * Holds process-wide settings in file statics that the getters hand out by reference. The paths
 * and the language are worked out on first read and then kept, so a value set beforehand wins, and
 * setting an empty one brings the default back at the next read.
 */
#include "platform/core/Application.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "platform/core/DataFolder.h"

#ifndef DEADHALL_VERSION
#define DEADHALL_VERSION "0.0.0"
#endif
#ifndef DEADHALL_SOURCE_ASSETS
// This fallback and the one for generated assets are relative, so they resolve against the working
// directory.
#define DEADHALL_SOURCE_ASSETS "assets"
#endif
#ifndef DEADHALL_GENERATED_ASSETS
#define DEADHALL_GENERATED_ASSETS "build/assets"
#endif

namespace dh {
namespace {

std::string dataPath;
std::string assetsPath;
std::string generatedAssetsPath;
std::string version = DEADHALL_VERSION;
std::string language;
bool headless = false;
bool quitRequested = false;

// An installed game keeps its data beside the executable's folder: PREFIX/bin/deadhall
// reads PREFIX/share/deadhall/<kind>. Empty when the game runs from its build tree.
std::string InstalledData(const char* kind) {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    const std::filesystem::path folder = std::filesystem::path(base) / ".." / "share" / "deadhall" / kind;
    SDL_free(base);
    std::error_code ignored;
    // The error_code overloads make a missing or unreadable folder count as not installed instead
    // of throwing. Canonicalising removes the "..", so PREFIX/bin/../share/deadhall/assets becomes
    // PREFIX/share/deadhall/assets.
    return std::filesystem::is_directory(folder, ignored) ? std::filesystem::weakly_canonical(folder, ignored).string()
                                                          : std::string();
}

// The environment variable wins, then the installed folder, then the build tree. A variable set to
// nothing counts as unset.
std::string FirstOf(const char* variable, const char* installedKind, const char* buildTree) {
    const char* env = std::getenv(variable);
    if (env && *env) return env;
    std::string installed = InstalledData(installedKind);
    return installed.empty() ? buildTree : installed;
}

std::string LanguageName(const std::string& code) {
    static const std::map<std::string, std::string> names = {
        {"ru", "Russian"},    {"uk", "Ukrainian"}, {"be", "Belarusian"}, {"en", "English"},
        {"de", "German"},     {"fr", "French"},    {"es", "Spanish"},    {"it", "Italian"},
        {"pt", "Portuguese"}, {"pl", "Polish"},    {"zh", "Chinese"},    {"ja", "Japanese"},
        {"ko", "Korean"},     {"tr", "Turkish"},   {"kk", "Kazakh"},     {"nl", "Dutch"}};
    const auto it = names.find(code);
    return it != names.end() ? it->second : "Unknown";
}

// Only the first preferred locale counts, and its country is ignored. A language missing from the
// table, such as "sv", gives "Unknown", while a system that reports no language gives "English".
std::string DefaultLanguage() {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::string code = locales[0].language ? locales[0].language : "";
        SDL_free(locales);
        if (!code.empty()) return LanguageName(code);
    }
    return "English";
}

}  // namespace

const std::string& Application::PersistentDataPath() {
    if (dataPath.empty()) dataPath = DataFolder::DefaultPath();
    std::error_code ignored;
    // Runs on each call, so a folder deleted in the meantime is made again. A failure is ignored
    // and the path is returned anyway.
    std::filesystem::create_directories(dataPath, ignored);
    return dataPath;
}

void Application::SetPersistentDataPath(std::string path) { dataPath = std::move(path); }

const std::string& Application::AssetsPath() {
    if (assetsPath.empty()) assetsPath = FirstOf("DEADHALL_ASSETS", "assets", DEADHALL_SOURCE_ASSETS);
    return assetsPath;
}

void Application::SetAssetsPath(std::string path) { assetsPath = std::move(path); }

const std::string& Application::GeneratedAssetsPath() {
    if (generatedAssetsPath.empty())
        generatedAssetsPath = FirstOf("DEADHALL_GENERATED_ASSETS", "generated", DEADHALL_GENERATED_ASSETS);
    return generatedAssetsPath;
}

void Application::SetGeneratedAssetsPath(std::string path) { generatedAssetsPath = std::move(path); }

const std::string& Application::Version() { return version; }
void Application::SetVersion(std::string v) { version = std::move(v); }

const std::string& Application::SystemLanguage() {
    if (language.empty()) language = DefaultLanguage();
    return language;
}

void Application::SetSystemLanguage(std::string l) { language = std::move(l); }

bool Application::IsHeadless() { return headless; }
void Application::SetHeadless(bool h) { headless = h; }

// Only raises a flag that the main loop has to poll; it stays raised until Reset.
void Application::Quit() { quitRequested = true; }
bool Application::QuitRequested() { return quitRequested; }

// The cleared paths and language are worked out afresh at the next read, so a changed environment
// variable takes effect. The persistent data path and the headless flag keep their values.
void Application::Reset() {
    assetsPath.clear();
    generatedAssetsPath.clear();
    version = DEADHALL_VERSION;
    language.clear();
    quitRequested = false;
}

}  // namespace dh
