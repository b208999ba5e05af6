/*
 * Converts switch configuration JSON into a GameInfo and prints most of its fields as one log
 * line. Parse works in two stages, first the test that the text is a JSON object, then the typed
 * reads, and hands out a GameInfo only when both succeed, so a caller never gets a half-filled
 * one. The Text overloads give ToString one way to write numbers, strings and lists.
 */
#include "publisher/services/GameInfo.h"

#include <nlohmann/json.hpp>

#include "publisher/shell/JsonKeyReader.h"

namespace KorvelGame {

namespace {

// Puts the separator before each item except the first, so "a" and "b" give "[a, b]" and an empty
// list gives "[]".
std::string Text(const std::vector<std::string>& items) {
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i) text += (i ? ", " : "") + items[i];
    return text + "]";
}

std::string Text(const std::vector<int>& items) {
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i) text += (i ? ", " : "") + std::to_string(items[i]);
    return text + "]";
}

std::string Text(int value) { return std::to_string(value); }
std::string Text(const std::string& value) { return value; }

}  // namespace

std::optional<GameInfo> GameInfo::Parse(const std::string& text, std::string& error) {
    // With exceptions turned off, malformed text yields a discarded value, which is not an object,
    // so broken JSON and a valid array such as [1] end in the same error.
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object()) {
        error = "the configuration is not a JSON object";
        return std::nullopt;
    }
    GameInfo info;
    JsonKeyReader keys(object);
    keys.Read("vc", info.vc);
    keys.Read("ivc", info.ivc);
    keys.Read("swa", info.swa);
    keys.Read("ps", info.ps);
    keys.Read("baDef", info.baDef);
    keys.Read("lpItv", info.lpItv);
    keys.Read("lpRtn", info.lpRtn);
    keys.Read("lpRti", info.lpRti);
    keys.Read("lpRtr", info.lpRtr);
    keys.Read("lpRtu", info.lpRtu);
    keys.Read("tmSw", info.tmSw);
    keys.Read("cvn", info.cvn);
    keys.Read("blkCpLc", info.blkCpLc);
    keys.Read("ok", info.ok);
    keys.Read("name", info.name);
    keys.Read("channel", info.channel);
    keys.Read("f_state", info.f_state);
    keys.Read("url", info.url);
    keys.Read("l_country", info.l_country);
    keys.Read("l_pro", info.l_pro);
    keys.Read("l_city", info.l_city);
    keys.Read("l_area", info.l_area);
    keys.Read("l_ip", info.l_ip);
    keys.Read("areas", info.areas);
    keys.Read("countries", info.countries);
    keys.Read("h_ClickRate", info.h_ClickRate);
    keys.Read("dvids", info.dvids);
    keys.Read("dvidsO", info.dvidsO);
    keys.Read("dvidsV", info.dvidsV);
    keys.Read("dvidsH", info.dvidsH);
    keys.Read("crtao", info.crtao);
    keys.Read("crtav", info.crtav);
    keys.Read("crtah", info.crtah);
    keys.Read("crtmo", info.crtmo);
    keys.Read("crtmv", info.crtmv);
    keys.Read("crtmh", info.crtmh);
    keys.Read("crtmt", info.crtmt);
    keys.Read("crtmw", info.crtmw);
    // One check after the last read covers every key above, so a new key must be read before this
    // line.
    if (!keys.Ok()) {
        error = "the configuration's " + keys.Error();
        return std::nullopt;
    }
    return info;
}

// Any one condition is enough. For tmSw only the value 2 counts: tmSw 1 with an empty baDef and
// blkCpLc false gives false.
bool GameInfo::NeedsRegion() const { return !baDef.empty() || tmSw == 2 || blkCpLc; }

std::string GameInfo::ToString() const {
    std::string text;
    // The first entry gets no separator because text is still empty then. The std::string around
    // key is needed, since two plain character pointers cannot be joined with +.
    const auto add = [&text](const char* key, const std::string& value) {
        text += (text.empty() ? "" : ", ") + std::string(key) + ": " + value;
    };
    add("vc", Text(vc));
    add("ivc", Text(ivc));
    add("swa", Text(swa));
    add("ps", Text(ps));
    add("ok", Text(ok));
    add("name", Text(name));
    add("channel", Text(channel));
    add("f_state", Text(f_state));
    add("url", Text(url));
    add("l_country", Text(l_country));
    add("l_pro", Text(l_pro));
    add("l_city", Text(l_city));
    add("l_area", Text(l_area));
    add("l_ip", Text(l_ip));
    add("areas", Text(areas));
    add("countries", Text(countries));
    add("h_ClickRate", Text(h_ClickRate));
    add("dvids", Text(dvids));
    add("dvidsO", Text(dvidsO));
    add("dvidsV", Text(dvidsV));
    add("dvidsH", Text(dvidsH));
    add("crtao", Text(crtao));
    add("crtav", Text(crtav));
    add("crtah", Text(crtah));
    add("crtmo", Text(crtmo));
    add("crtmv", Text(crtmv));
    add("crtmh", Text(crtmh));
    add("crtmt", Text(crtmt));
    add("crtmw", Text(crtmw));
    return text;
}

}  // namespace KorvelGame
