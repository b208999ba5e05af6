#pragma once

#include <map>
#include <string>

namespace KorvelGame {

// Which of a procedure's assets have loaded.
class LoadFlags {
public:
    void Clear() { flags.clear(); }
    void Expect(const std::string& name) { flags[name] = false; }
    // Only assets that were expected count.
    void Loaded(const std::string& name) {
        if (auto found = flags.find(name); found != flags.end()) found->second = true;
    }
    bool AllLoaded() const {
        for (const auto& [name, loaded] : flags)
            if (!loaded) return false;
        return true;
    }

private:
    std::map<std::string, bool> flags;
};

}  // namespace KorvelGame
