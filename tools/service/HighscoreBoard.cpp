/*
 * Answers highscore requests from their form fields: Answer hands a request to Submit or List, or
 * gives a 400 when it fits neither. Submit checks the fields first, then the two check values,
 * then the texts, and asks the store last. A refusal goes out with status 200 and its reason in
 * the body, while a store that fails becomes a 503. Nothing is remembered here between calls, so
 * refusing repeats and limiting a player's results rest on the store's answer.
 */
#include "tools/service/HighscoreBoard.h"

#include <openssl/evp.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/core/Utf16Text.h"

namespace dh::service {
namespace {

// Two lower-case digits per byte, high half first: 0x3f becomes "3f", and the 16 bytes of an MD5
// make 32 characters.
std::string Md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) return {};
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex.push_back(digits[digest[i] >> 4]);
        hex.push_back(digits[digest[i] & 0x0f]);
    }
    return hex;
}

// Null means the field is absent; a field sent empty still gives a pointer. The pointer leads into
// the caller's fields and must not outlive them.
const std::string* Field(const FormFields& fields, const char* name) {
    auto found = fields.find(name);
    return found == fields.end() ? nullptr : &found->second;
}

// The whole text must be one decimal number: "-5" is read, while "", "+5", " 5", "5a" and a value
// too large for 64 bits give nullopt, just like an absent field.
std::optional<std::int64_t> Number(const FormFields& fields, const char* name) {
    const std::string* text = Field(fields, name);
    if (!text) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, failure] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (failure != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return value;
}

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

// The refusals are shown to the player as they are, in the language the game asked for.
BoardAnswer Refusal(bool russian, const char* english, const char* inRussian) {
    return {200, std::string("players:") + (russian ? inRussian : english)};
}

// The store could not be reached; the game shows the service as away and the player
// may send again.
BoardAnswer Unavailable() {
    return {503, "<html><head><title>503 Service Unavailable</title></head><body>store unavailable</body></html>",
            "text/html"};
}

}  // namespace

HighscoreBoard::HighscoreBoard(ServiceStore& store, int checkAddend) : database(store), addend(checkAddend) {}

std::optional<std::string> HighscoreBoard::ListKey(const FormFields& fields) {
    if (Field(fields, "name") || Field(fields, "scores") || (!Field(fields, "days") && !Field(fields, "amount")))
        return std::nullopt;
    std::string key;
    for (const char* name : {"game", "days", "amount", "russian"}) {
        // With game "ab", days "7" and the other two absent the key is "2:ab|1:7|-|-|". An empty
        // value gives "0:", which stays apart from the "-" of an absent one.
        const std::string* value = Field(fields, name);
        // Each value's length first, so that no two sets of fields make one key.
        key += value ? std::to_string(value->size()) + ":" + *value : std::string("-");
        key += '|';
    }
    return key;
}

BoardAnswer HighscoreBoard::Answer(const FormFields& fields, std::string_view peer) const {
    if (Field(fields, "name") || Field(fields, "scores")) return Submit(fields, peer);
    if (Field(fields, "days") || Field(fields, "amount")) return List(fields);
    return {400, "<html><head><title>400 Bad Request</title></head><body>not a highscore request</body></html>",
            "text/html"};
}

BoardAnswer HighscoreBoard::Submit(const FormFields& fields, std::string_view peer) const {
    const bool russian = Field(fields, "russian") && *Field(fields, "russian") == "True";
    const std::string* game = Field(fields, "game");
    const std::string* version = Field(fields, "version");
    const std::string* name = Field(fields, "name");
    const std::string* data = Field(fields, "data");
    const std::string* hash = Field(fields, "hash");
    const std::string* hashData = Field(fields, "hash_data");
    const auto player = Number(fields, "player");
    const auto scores = Number(fields, "scores");
    const auto timeGame = Number(fields, "time_game");
    // The upper limits of 2^40 keep the sum hashed below from passing the top of 64 bits.
    if (!game || !version || !name || !data || !hash || !hashData || !player || !scores || !timeGame || *timeGame < 0 ||
        *timeGame > (std::int64_t{1} << 40) || *scores > (std::int64_t{1} << 40))
        return Refusal(russian, "Invalid submission", "Неверный запрос");

    // The sum is hashed as decimal text: time 60, scores 500 and an addend of 7 put "567" after
    // the game and version.
    if (*hash != Md5Hex(*game + *version + std::to_string(*timeGame + *scores + addend)) ||
        *hashData != Md5Hex(*game + *version + *data))
        return Refusal(russian, "Check value does not match", "Контрольная сумма не совпадает");

    // Lengths are counted in UTF-16 units after trimming, so a Cyrillic letter counts once
    // although it takes two bytes in UTF-8, and blanks around a name do not help it reach three.
    const std::string trimmed = Trim(*name);
    const std::optional<std::u16string> units = Utf16Text::TryFromUtf8(trimmed);
    if (!units) return Refusal(russian, "Invalid submission", "Неверный запрос");
    if (units->size() < 3) return Refusal(russian, "Name too short", "Имя слишком короткое");
    if (units->size() > MaxNameLength) return Refusal(russian, "Name too long", "Имя слишком длинное");
    if (*scores <= 0) return Refusal(russian, "No score to submit", "Нет очков для отправки");
    if (!Utf16Text::TryFromUtf8(*data)) return Refusal(russian, "Invalid submission", "Неверный запрос");

    ScoreSubmission score{*game, *version, trimmed, *data, *player, *scores, *timeGame, russian};
    switch (database.AddScore(score, peer, MaxSubmissionsPerHour)) {
    case ServiceStore::ScoreAdded::Added: return {200, "players:added", "text/plain; charset=utf-8", true};
    case ServiceStore::ScoreAdded::Repeated:
        return Refusal(russian, "This result was already sent", "Этот результат уже отправлен");
    case ServiceStore::ScoreAdded::TooMany:
        return Refusal(russian, "Too many results sent, try again later",
                       "Слишком много результатов, попробуйте позже");
    case ServiceStore::ScoreAdded::Failed: break;
    }
    return Unavailable();
}

BoardAnswer HighscoreBoard::List(const FormFields& fields) const {
    const bool russian = Field(fields, "russian") && *Field(fields, "russian") == "True";
    const std::string* game = Field(fields, "game");
    const auto days = Number(fields, "days");
    const auto amount = Number(fields, "amount");
    if (!game || !days || !amount || *days > 100000) return Refusal(russian, "Invalid list request", "Неверный запрос");

    // Clamped while still 64 bits wide, so a huge amount cannot wrap in the cast: 0 becomes 1 and
    // 500 becomes 100.
    const int rows = static_cast<int>(std::clamp<std::int64_t>(*amount, 1, MaxRows));
    const std::optional<std::vector<ScoreRow>> best = database.BestScores(*game, static_cast<int>(*days), rows);
    // No value means the store failed; a list without rows is still answered, with an empty names
    // array.
    if (!best) return Unavailable();
    nlohmann::json names = nlohmann::json::array();
    for (const ScoreRow& row : *best)
        names.push_back({{"position", row.position}, {"name", row.name}, {"scores", row.scores}});
    const nlohmann::json list = {{"names", std::move(names)}};
    // Without the replace handler dump would throw on a stored name that is not valid UTF-8; such
    // bytes come out as U+FFFD instead.
    return {200, "players:" + list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

}  // namespace dh::service
