#include "publisher/shell/JsonKeyReader.h"

namespace KorvelGame {

const nlohmann::json* JsonKeyReader::Find(const char* key) {
    auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

void JsonKeyReader::Wrong(const char* key, const char* expected) {
    if (error.empty()) error = std::string("key '") + key + "' should be " + expected;
}

void JsonKeyReader::Read(const char* key, std::string& out) {
    if (const nlohmann::json* v = Find(key)) {
        if (v->is_string()) out = v->get<std::string>();
        else Wrong(key, "a text");
    }
}

void JsonKeyReader::Read(const char* key, bool& out) {
    if (const nlohmann::json* v = Find(key)) {
        if (v->is_boolean()) out = v->get<bool>();
        else Wrong(key, "true or false");
    }
}

void JsonKeyReader::Read(const char* key, int& out) {
    if (const nlohmann::json* v = Find(key)) {
        if (v->is_number_integer()) out = v->get<int>();
        else Wrong(key, "a whole number");
    }
}

void JsonKeyReader::Read(const char* key, float& out) {
    if (const nlohmann::json* v = Find(key)) {
        if (v->is_number()) out = v->get<float>();
        else Wrong(key, "a number");
    }
}

void JsonKeyReader::Read(const char* key, std::vector<std::string>& out) {
    if (const nlohmann::json* v = Find(key)) {
        if (!v->is_array()) {
            Wrong(key, "a list of texts");
            return;
        }
        std::vector<std::string> items;
        for (const auto& item : *v) {
            if (!item.is_string()) {
                Wrong(key, "a list of texts");
                return;
            }
            items.push_back(item.get<std::string>());
        }
        out = std::move(items);
    }
}

}  // namespace KorvelGame
