#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace KorvelGame {

// Reads the keys of a JSON object into a record: a missing (or null) key leaves its
// field as it is, unknown keys are ignored, a key of the wrong type is an error.
class JsonKeyReader {
public:
    explicit JsonKeyReader(const nlohmann::json& object) : object(object) {}

    void Read(const char* key, std::string& out);
    void Read(const char* key, bool& out);
    void Read(const char* key, int& out);
    void Read(const char* key, float& out);
    void Read(const char* key, std::vector<std::string>& out);
    void Read(const char* key, std::vector<int>& out);

    bool Ok() const { return error.empty(); }
    // The first wrong key.
    const std::string& Error() const { return error; }

private:
    const nlohmann::json* Find(const char* key);
    void Wrong(const char* key, const char* expected);
    template <class T, class IsItem>
    void ReadList(const char* key, std::vector<T>& out, IsItem isItem, const char* expected);

    const nlohmann::json& object;
    std::string error;
};

}  // namespace KorvelGame
