#pragma once

#include <string>

namespace dh {

// Facts about the running application that tests and the command line can override.
class Application {
public:
    // Directory that survives restarts (the save file lives here). Created on first use.
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);

    // Root of the shipped assets (scenes, templates, data).
    static const std::string& AssetsPath();
    static void SetAssetsPath(std::string path);
    // Root of the assets the build generates (art and sounds drawn by the tools).
    static const std::string& GeneratedAssetsPath();
    static void SetGeneratedAssetsPath(std::string path);

    static const std::string& Version();
    static void SetVersion(std::string version);

    // English name of the system language ("Russian", "Ukrainian", "German", ...).
    static const std::string& SystemLanguage();
    static void SetSystemLanguage(std::string language);

    static bool IsHeadless();
    static void SetHeadless(bool headless);

    // Leaves the main loop after the current frame.
    static void Quit();
    static bool QuitRequested();

    static void Reset();
};

}  // namespace dh
