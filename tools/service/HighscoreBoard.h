#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tools/service/ServiceStore.h"
#include "tools/service/front/UrlForm.h"

namespace dh::service {

struct BoardAnswer {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    bool added = false;  // a result was stored, so the best lists may have changed
};

// The highscore service: one address takes both the submissions and the list requests
// (told apart by their fields) and answers in the game's "players:" text format.
class HighscoreBoard {
public:
    // checkAddend is the shared secret of the submissions' "hash" check value.
    HighscoreBoard(ServiceStore& database, int checkAddend);

    BoardAnswer Answer(const FormFields& fields, std::string_view peer) const;
    // What tells a list request's answer apart from the others; nullopt for any other request.
    static std::optional<std::string> ListKey(const FormFields& fields);

    static constexpr int MaxNameLength = 32;
    static constexpr int MaxRows = 100;
    // The check value proves little (see docs/highscore-check.md), so a player's
    // results are limited in number and an exact repeat is refused.
    static constexpr int MaxSubmissionsPerHour = 20;

private:
    BoardAnswer Submit(const FormFields& fields, std::string_view peer) const;
    BoardAnswer List(const FormFields& fields) const;

    ServiceStore& database;
    int addend;
};

}  // namespace dh::service
