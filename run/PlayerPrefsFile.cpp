/*
 * Holds the save as a table of key and text slots, read from the scrambled file on access and
 * written back whole. Typed setters turn values into text and end in SetString; getters scan from
 * slot 0 and parse what they find. Lookups call LoadFile first, which does nothing once isLoaded
 * is set. Changes raise makeSaveFile, and Save writes only while that flag is up.
 */
#include "run/PlayerPrefsFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Utf16Text.h"
#include "run/NumberText.h"
#include "run/ParametrFile.h"

namespace dh {

// Set once a file has been read; while there is none to read it stays false and each access looks
// again.
bool PlayerPrefsFile::isLoaded = false;

namespace {

// The loaded file had lines that did not read back whole, so it is kept aside before
// the first save replaces it.
bool keepBrokenFile = false;

// A character the scrambled line cannot carry: it would scramble into the delimiter (and
// the line would read as plain text) or into a line break.
bool Uncarriable(char16_t unit) {
    // With 0xA7 these are U+009D, which scrambles into ':' (0x3A), U+00AD into '\n' (0x0A) and
    // U+00AA into '\r' (0x0D).
    const auto scrambled = static_cast<char16_t>(unit ^ PlayerPrefsFile::scramble);
    return scrambled == static_cast<char16_t>(ParametrFile::delimiter[0]) || scrambled == u'\n' || scrambled == u'\r';
}

bool HasUncarriable(const std::u16string& units) { return std::any_of(units.begin(), units.end(), Uncarriable); }

auto& Table() { return ParametrFile::variables; }

// Splits at "\r\n", "\r" and "\n"; a terminator at the very end adds no empty line.
std::vector<std::string> SplitLines(const std::string& content) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < content.size(); ++i) {
        const char c = content[i];
        if (c != '\n' && c != '\r') {
            line += c;
            continue;
        }
        // Steps over the '\n' of a "\r\n" pair, which would otherwise add an empty line and shift
        // later entries by one slot.
        if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ++i;
        lines.push_back(std::move(line));
        line.clear();
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Normalised(std::string_view text) { return Utf16Text::ToUtf8(Utf16Text::FromUtf8(text)); }

bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    // One write may take only part of the data, so the loop goes on from `done`. A call
    // interrupted by a signal is repeated; a result of 0 counts as failure, since retrying it
    // could loop forever.
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Writes `data` beside `target`, forces it to disk and renames it over `target`, so the
// target always holds either the old or the new content in full.
bool ReplaceFile(const std::string& target, const std::string& data) {
    const std::string temporary = target + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // The data must be on disk before the rename, or a power cut could leave the target's name on
    // incomplete content.
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    // close stands left of && so that the descriptor is released even after a failed write.
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    const std::string directory = std::filesystem::path(target).parent_path().string();
    // Syncing the directory makes the rename itself last; its result is not checked, as the target
    // already has the new content.
    const int dirFd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

// An absent key gives the default, but a value that does not parse gives zero: "abc" read as an
// int with default 5 returns 0, unless a later slot of the same key parses.
template <class T>
T GetNumber(const std::string& key, T defaultValue, std::optional<T> (*parse)(std::string_view)) {
    PlayerPrefsFile::LoadFile();
    T result = defaultValue;
    for (const ParametrFile& slot : Table()) {
        if (slot.IsEmpty() || slot.name != key) continue;
        if (const auto parsed = parse(slot.value)) return *parsed;
        result = T{};
    }
    return result;
}

// The parts of a vector text; none when the text is empty or has another part count.
std::optional<std::vector<float>> VectorParts(const std::string& key, size_t count) {
    const std::string text = PlayerPrefsFile::GetString(key, "");
    if (text.empty()) return std::nullopt;
    std::vector<float> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('_', start);
        const auto piece = std::string_view(text).substr(start,
                                                         end == std::string::npos ? std::string::npos : end - start);
        // A piece that does not parse counts as 0 and still takes its place, so "1_x_3" gives 1, 0
        // and 3.
        parts.push_back(NumberText::ParseFloat(piece).value_or(0.0f));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (parts.size() != count) return std::nullopt;
    return parts;
}

}  // namespace

std::string PlayerPrefsFile::FilePath() {
    return (std::filesystem::path(Application::PersistentDataPath()) / fileName).string();
}

void PlayerPrefsFile::LoadFile() {
    if (isLoaded) return;
    const std::string path = FilePath();
    std::error_code error;
    // Left by a save that was cut short; the file itself still holds the old table.
    std::filesystem::remove(path + ".tmp", error);
    if (!std::filesystem::is_regular_file(path, error)) return;
    const auto content = ReadWhole(path);
    if (!content) return;
    // Also raises makeSaveFile, which nothing below lowers, so the first Save after a load writes
    // the file even when no setter ran.
    DeleteAll();
    const std::vector<std::string> lines = SplitLines(*content);
    auto& table = Table();
    bool broken = lines.size() > table.size();
    for (size_t i = 0; i < lines.size() && i < table.size(); ++i) {
        if (lines[i].empty()) continue;
        // Save never writes a ':' into a scrambled line, so a line that holds one is read as plain
        // text.
        const bool plain = lines[i].find(ParametrFile::delimiter) != std::string::npos;
        const std::string text = plain ? Normalised(lines[i]) : DeCrypt(lines[i]);
        // A line that does not decode back into its own bytes lost something on the way.
        bool whole = plain ? text == lines[i] : Crypt(text) == lines[i];
        // Only the first ':' splits, so "a:b:c" is key "a" with value "b:c"; this is why values
        // may hold ':' and keys may not.
        const size_t split = text.find(ParametrFile::delimiter);
        ParametrFile entry;
        if (split != std::string::npos)
            entry = {text.substr(0, split), text.substr(split + ParametrFile::delimiter.size())};
        // A hand-written plain line may hold what a scrambled one cannot carry.
        if (!entry.IsEmpty() && HasUncarriable(Utf16Text::FromUtf8(entry.name))) entry = {};
        if (std::u16string units = Utf16Text::FromUtf8(entry.value); HasUncarriable(units)) {
            std::erase_if(units, Uncarriable);
            entry.value = Utf16Text::ToUtf8(units);
            whole = false;
        }
        if (!whole || entry.IsEmpty()) broken = true;
        if (entry.IsEmpty()) continue;
        bool duplicate = false;
        // The earliest line of a key wins, as lookups take the first match. Entries keep their
        // line's index, so a skipped line leaves an empty slot.
        for (size_t k = 0; k < i && !duplicate; ++k) duplicate = table[k].name == entry.name;
        if (!duplicate) table[i] = std::move(entry);
    }
    if (lines.size() >= table.size())
        Log::Warning("Превышение максимального кол-ва строк, которое может вместиться в массив ParametrFile.variables");
    keepBrokenFile = broken;
    isLoaded = true;
}

void PlayerPrefsFile::SetString(const std::string& key, const std::string& value) {
    // The file could not give such a key back whole: it would split or read as garbage.
    if (key.find(ParametrFile::delimiter) != std::string::npos || HasUncarriable(Utf16Text::FromUtf8(key))) {
        Log::Warning("PlayerPrefsFile: key '" + key + "' holds '" + std::string(ParametrFile::delimiter) +
                     "' or a character the save file cannot carry; not stored");
        return;
    }
    std::string carried = value;
    if (std::u16string units = Utf16Text::FromUtf8(value); HasUncarriable(units)) {
        std::erase_if(units, Uncarriable);
        carried = Utf16Text::ToUtf8(units);
        Log::Warning("PlayerPrefsFile: the value of '" + key +
                     "' holds characters the save file cannot carry; stored without them");
    }
    // Must come before the table is changed: a load that ran later would empty the table and lose
    // the new value.
    LoadFile();
    for (ParametrFile& slot : Table()) {
        // Takes the first slot that is empty or holds the key. With "a" in slot 0 and "b" in slot
        // 1, deleting "a" and setting "b" fills slot 0 and leaves the old "b" in slot 1; lookups
        // find slot 0 first.
        if (!slot.IsEmpty() && slot.name != key) continue;
        if (!ParametrFile::makeSaveFile && (slot.IsEmpty() || slot.value != carried)) ParametrFile::makeSaveFile = true;
        slot.name = key;
        slot.value = std::move(carried);
        return;
    }
}

void PlayerPrefsFile::SetBool(const std::string& key, bool value) {
    SetString(key, std::string(value ? ParametrFile::StringTrue : ParametrFile::StringFalse));
}

void PlayerPrefsFile::SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }

void PlayerPrefsFile::SetFloat(const std::string& key, float value) { SetString(key, NumberText::Float(value)); }

void PlayerPrefsFile::SetVector2(const std::string& key, Vector2 vector) {
    SetString(key, NumberText::Float(vector.x) + "_" + NumberText::Float(vector.y));
}

void PlayerPrefsFile::SetVector3(const std::string& key, Vector3 vector) {
    SetString(key, NumberText::Float(vector.x) + "_" + NumberText::Float(vector.y) + "_" + NumberText::Float(vector.z));
}

// Goes through the whole table instead of stopping at the first match, because an older copy left
// further on by SetString would become visible again.
void PlayerPrefsFile::DeleteKey(const std::string& key) {
    LoadFile();
    for (ParametrFile& slot : Table()) {
        if (slot.IsEmpty() || slot.name != key) continue;
        slot = ParametrFile{};
        ParametrFile::makeSaveFile = true;
    }
}

// Changes only the table; the file follows with Save. It must not call LoadFile, which calls it
// while isLoaded is still false and would recurse without end.
void PlayerPrefsFile::DeleteAll() {
    Table().fill(ParametrFile{});
    ParametrFile::makeSaveFile = true;
}

bool PlayerPrefsFile::HasKey(const std::string& key) {
    LoadFile();
    for (const ParametrFile& slot : Table())
        if (!slot.IsEmpty() && slot.name == key) return true;
    return false;
}

std::string PlayerPrefsFile::GetString(const std::string& key, const std::string& defaultValue) {
    LoadFile();
    for (const ParametrFile& slot : Table())
        if (!slot.IsEmpty() && slot.name == key) return slot.value;
    return defaultValue;
}

// Matches only the exact texts that SetBool writes; another value such as "1" gives the default,
// whereas GetInt gives 0 for text it cannot parse.
bool PlayerPrefsFile::GetBool(const std::string& key, bool defaultValue) {
    LoadFile();
    for (const ParametrFile& slot : Table()) {
        if (slot.IsEmpty() || slot.name != key) continue;
        if (slot.value == ParametrFile::StringTrue) return true;
        if (slot.value == ParametrFile::StringFalse) return false;
        return defaultValue;
    }
    return defaultValue;
}

int PlayerPrefsFile::GetInt(const std::string& key, int defaultValue) {
    return GetNumber<int>(key, defaultValue, &NumberText::ParseInt);
}

float PlayerPrefsFile::GetFloat(const std::string& key, float defaultValue) {
    return GetNumber<float>(key, defaultValue, &NumberText::ParseFloat);
}

Vector2 PlayerPrefsFile::GetVector2(const std::string& key, Vector2 defaultValue) {
    const auto parts = VectorParts(key, 2);
    return parts ? Vector2{(*parts)[0], (*parts)[1]} : defaultValue;
}

Vector3 PlayerPrefsFile::GetVector3(const std::string& key, Vector3 defaultValue) {
    const auto parts = VectorParts(key, 3);
    return parts ? Vector3{(*parts)[0], (*parts)[1], (*parts)[2]} : defaultValue;
}

std::string PlayerPrefsFile::GetFullTextFile(std::string_view lineBreak) {
    LoadFile();
    std::string text;
    for (const ParametrFile& slot : Table()) {
        if (slot.IsEmpty()) continue;
        text += slot.ToString();
        text += lineBreak;
    }
    return text;
}

bool PlayerPrefsFile::Save() {
    if (!ParametrFile::makeSaveFile) return false;
    // Lowered up front; the failing paths below raise it again so that the change is not
    // forgotten.
    ParametrFile::makeSaveFile = false;
    std::string content;
    for (const ParametrFile& slot : Table()) {
        if (slot.IsEmpty()) continue;
        for (const char c : Crypt(slot.ToString()))
            if (c != '\n') content += c;
        content += '\n';
    }
    const std::string path = FilePath();
    // The damaged file is copied before it is replaced, and a failed copy stops the save so that
    // its content is not lost.
    if (std::error_code error; keepBrokenFile && std::filesystem::exists(path, error)) {
        std::filesystem::copy_file(path, path + ".broken", std::filesystem::copy_options::overwrite_existing, error);
        if (error) {
            ParametrFile::makeSaveFile = true;
            Log::Warning("PlayerPrefsFile.Save: cannot keep the damaged file as " + path +
                         ".broken: " + error.message());
            return false;
        }
        Log::Warning("PlayerPrefsFile: " + path + " had damaged lines; kept as it was in " + std::string(fileName) +
                     ".broken");
        // Later saves must not copy again, or the file just written would overwrite the damaged
        // one kept aside.
        keepBrokenFile = false;
    }
    if (ReplaceFile(path, content)) {
        DataFolder::Saved();
        return true;
    }
    // Still differs from the file: the next save tries again.
    ParametrFile::makeSaveFile = true;
    Log::Warning("PlayerPrefsFile.Save: не удалось создать файл:\n" + path);
    return false;
}

// Exclusive-or with the same key undoes itself, so DeCrypt is the same call: 'A' (0x41) becomes
// U+00E6, and 0xE6 ^ 0xA7 is 0x41 again. Only the low byte changes, so surrogate pairs stay pairs.
std::string PlayerPrefsFile::Crypt(std::string_view text) {
    std::u16string units = Utf16Text::FromUtf8(text);
    for (char16_t& unit : units) unit = static_cast<char16_t>(unit ^ scramble);
    return Utf16Text::ToUtf8(units);
}

std::string PlayerPrefsFile::DeCrypt(std::string_view text) { return Crypt(text); }

// Unlike DeleteAll it lowers makeSaveFile, so a Save right after it leaves the file alone and the
// next access loads it again.
void PlayerPrefsFile::Reset() {
    Table().fill(ParametrFile{});
    ParametrFile::makeSaveFile = false;
    isLoaded = false;
    keepBrokenFile = false;
}

}  // namespace dh
