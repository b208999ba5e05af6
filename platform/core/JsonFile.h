#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace dh {

// One JSON data file (or a JSON text held elsewhere) read whole, and the values taken
// from it checked on the way. A failure names the file and the JSON path of the value:
// "settings/layers.json: /layers/3: expected a text". The first failure is kept.
class JsonFile {
public:
    // Reads `file`; a missing file or broken JSON leaves the reader not Ok().
    static JsonFile Read(std::string file);
    // Parses `text`, named `name` in the messages (a text asset, a server's answer).
    static JsonFile Parse(std::string name, std::string_view text);

    JsonFile(JsonFile&&) noexcept;
    JsonFile& operator=(JsonFile&&) noexcept;
    ~JsonFile();

    bool Ok() const { return error.empty(); }
    // The file does not exist; several settings files may be left out.
    bool Missing() const { return missing; }
    const std::string& Error() const { return error; }
    const std::string& Name() const { return name; }
    // The whole document; null when the text was not JSON.
    const nlohmann::json& Root() const;

    // Whether a value sits at `pointer` ("" is the root, "/layers/3" an element).
    bool Has(std::string_view pointer) const;
    // The value at `pointer`, of the kind asked; null (or empty) when it is absent or of
    // another kind, and then Error() names the path and the kind expected.
    const nlohmann::json* Object(std::string_view pointer = "");
    const nlohmann::json* List(std::string_view pointer);
    std::optional<std::string> Text(std::string_view pointer);
    std::optional<float> Number(std::string_view pointer);
    std::optional<bool> Flag(std::string_view pointer);
    // A list of texts.
    std::optional<std::vector<std::string>> Texts(std::string_view pointer);

    // "name: pointer: problem", for a problem that does not stop the reading.
    std::string Message(std::string_view pointer, std::string_view problem) const;
    // Marks the value at `pointer` bad: Error() becomes "name: pointer: problem" (or
    // "name: problem" for the root) unless an earlier failure is kept.
    void Fail(std::string_view pointer, std::string_view problem);

private:
    JsonFile(std::string name, std::unique_ptr<nlohmann::json> root, std::string error, bool missing);
    const nlohmann::json* Find(std::string_view pointer, bool (*is)(const nlohmann::json&), std::string_view kind);

    std::string name;
    std::unique_ptr<nlohmann::json> root;
    std::string error;
    bool missing = false;
};

}  // namespace dh
