#pragma once

#include <string>

#include "platform/net/HttpClient.h"

namespace dh::test {

// A form posted by the test itself to `url` and waited for (at most 10 s); a request
// that is not answered fails the test.
HttpResult PostAndWait(const std::string& url, const HttpFormFields& fields);

// The fields of a valid highscore submission, with the check values the game's form sends.
HttpFormFields HighscoreSubmission(const std::string& game, const std::string& name, int scores);

}  // namespace dh::test
