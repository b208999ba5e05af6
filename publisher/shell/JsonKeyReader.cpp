/*
 * Copies typed values out of a JSON object while collecting at most one error. Each Read overload
 * looks its key up through Find, checks the JSON type before converting, and reports a mismatch to
 * Wrong. Reading goes on after a mismatch, so callers make all their reads first and check Ok once
 * at the end.
 */
#include "publisher/shell/JsonKeyReader.h"

namespace KorvelGame {

const nlohmann::json* JsonKeyReader::Find(const char* key) {
    auto found = object.find(key);
    // The pointer leads into the caller's JSON object, which must outlive this reader because only
    // a reference to it is kept.
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

void JsonKeyReader::Wrong(const char* key, const char* expected) {
    // Later mismatches are dropped, so the message names the first wrong key in reading order, not
    // in the order of the text.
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
        // The check goes by how the number is written: 3 is accepted, while 3.0 is held as a
        // floating-point value and rejected.
        if (v->is_number_integer()) out = v->get<int>();
        else Wrong(key, "a whole number");
    }
}

void JsonKeyReader::Read(const char* key, float& out) {
    if (const nlohmann::json* v = Find(key)) {
        // Whole numbers pass too, so a volume may be written as 1 or 0.5.
        if (v->is_number()) out = v->get<float>();
        else Wrong(key, "a number");
    }
}

// Defined in this source file, so only the overloads below can instantiate it.
template <class T, class IsItem>
void JsonKeyReader::ReadList(const char* key, std::vector<T>& out, IsItem isItem, const char* expected) {
    const nlohmann::json* v = Find(key);
    if (!v) return;
    if (!v->is_array()) {
        Wrong(key, expected);
        return;
    }
    // Items gather in a local list and replace the field only when all of them fit. With ["a", 5]
    // read as texts, the field keeps its old content; an empty array passes and empties the field.
    std::vector<T> items;
    for (const auto& item : *v) {
        if (!isItem(item)) {
            Wrong(key, expected);
            return;
        }
        items.push_back(item.template get<T>());
    }
    out = std::move(items);
}

void JsonKeyReader::Read(const char* key, std::vector<std::string>& out) {
    ReadList(
        key, out, [](const nlohmann::json& item) { return item.is_string(); }, "a list of texts");
}

void JsonKeyReader::Read(const char* key, std::vector<int>& out) {
    ReadList(
        key, out, [](const nlohmann::json& item) { return item.is_number_integer(); }, "a list of whole numbers");
}

}  // namespace KorvelGame
