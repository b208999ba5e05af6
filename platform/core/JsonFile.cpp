/*
 * Holds a parsed JSON document and offers typed lookups by JSON pointer. Read passes a file's text
 * to Parse, and the typed getters go through Find, which checks presence and kind. A failed lookup
 * returns null or nullopt and records a message, of which the first is kept, so a caller can make
 * many lookups and look at the error once. A load failure sets that message first, so later misses
 * do not hide it.
 */
#include "platform/core/JsonFile.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace dh {
namespace {

// An empty pointer means the whole document, and "/a/0" the first element of list a. Asking
// contains() first lets an absent key give null without an exception.
const nlohmann::json* At(const nlohmann::json& root, std::string_view pointer) {
    if (pointer.empty()) return &root;
    try {
        const nlohmann::json::json_pointer at{std::string(pointer)};
        return root.contains(at) ? &root.at(at) : nullptr;
    } catch (const nlohmann::json::exception&) {
        return nullptr;  // not a pointer, or an element index that is no number
    }
}

}  // namespace

JsonFile::JsonFile(std::string n, std::unique_ptr<nlohmann::json> r, std::string e, bool m)
    : name(std::move(n)), root(std::move(r)), error(std::move(e)), missing(m) {}

// Defaulted after the JSON include because destroying the owned root needs its complete type. A
// moved-from JsonFile has no root, so Root and the lookups must not be used on it.
JsonFile::JsonFile(JsonFile&&) noexcept = default;
JsonFile& JsonFile::operator=(JsonFile&&) noexcept = default;
JsonFile::~JsonFile() = default;

JsonFile JsonFile::Read(std::string file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // Built before `file` is moved into the result, as the message needs the name.
        std::string error = file + ": not found";
        return JsonFile(std::move(file), std::make_unique<nlohmann::json>(), std::move(error), true);
    }
    std::stringstream text;
    // An empty file yields an empty text, which Parse reports as not valid JSON.
    text << in.rdbuf();
    return Parse(std::move(file), text.str());
}

JsonFile JsonFile::Parse(std::string name, std::string_view text) {
    // The false turns off parse exceptions; bad text yields a discarded value instead, which is
    // replaced by null so that lookups simply find nothing.
    auto root = std::make_unique<nlohmann::json>(nlohmann::json::parse(text, nullptr, false));
    std::string error;
    if (root->is_discarded()) {
        *root = nullptr;
        error = name + ": not valid JSON";
    }
    return JsonFile(std::move(name), std::move(root), std::move(error), false);
}

const nlohmann::json& JsonFile::Root() const { return *root; }

bool JsonFile::Has(std::string_view pointer) const { return At(*root, pointer) != nullptr; }

std::string JsonFile::Message(std::string_view pointer, std::string_view problem) const {
    std::string text = name + ": ";
    if (!pointer.empty()) text += std::string(pointer) + ": ";
    return text + std::string(problem);
}

void JsonFile::Fail(std::string_view pointer, std::string_view problem) {
    if (error.empty()) error = Message(pointer, problem);
}

// The message tells absence from a wrong kind: "missing, expected a text" against "expected a
// text". As `is` is a plain function pointer, the lambdas passed in cannot capture.
const nlohmann::json* JsonFile::Find(std::string_view pointer, bool (*is)(const nlohmann::json&),
                                     std::string_view kind) {
    const nlohmann::json* value = At(*root, pointer);
    if (value && is(*value)) return value;
    Fail(pointer, std::string(value ? "expected " : "missing, expected ") + std::string(kind));
    return nullptr;
}

const nlohmann::json* JsonFile::Object(std::string_view pointer) {
    return Find(
        pointer, [](const nlohmann::json& j) { return j.is_object(); }, "a JSON object");
}

const nlohmann::json* JsonFile::List(std::string_view pointer) {
    return Find(
        pointer, [](const nlohmann::json& j) { return j.is_array(); }, "a list");
}

std::optional<std::string> JsonFile::Text(std::string_view pointer) {
    const nlohmann::json* value = Find(
        pointer, [](const nlohmann::json& j) { return j.is_string(); }, "a text");
    if (!value) return std::nullopt;
    return value->get<std::string>();
}

std::optional<float> JsonFile::Number(std::string_view pointer) {
    // Whole numbers pass too, so 3 is read as 3.0.
    const nlohmann::json* value = Find(
        pointer, [](const nlohmann::json& j) { return j.is_number(); }, "a number");
    if (!value) return std::nullopt;
    return value->get<float>();
}

std::optional<bool> JsonFile::Flag(std::string_view pointer) {
    const nlohmann::json* value = Find(
        pointer, [](const nlohmann::json& j) { return j.is_boolean(); }, "true or false");
    if (!value) return std::nullopt;
    return value->get<bool>();
}

std::optional<std::vector<std::string>> JsonFile::Texts(std::string_view pointer) {
    const nlohmann::json* list = List(pointer);
    if (!list) return std::nullopt;
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < list->size(); ++i) {
        // Building a pointer per element makes the error name the culprit, such as "/names/2". One
        // bad element discards the whole list.
        const std::optional<std::string> text = Text(std::string(pointer) + "/" + std::to_string(i));
        if (!text) return std::nullopt;
        texts.push_back(*text);
    }
    return texts;
}

}  // namespace dh
