#include "publisher/services/GameInfo.h"

#include <nlohmann/json.hpp>

#include "publisher/shell/JsonKeyReader.h"

namespace KorvelGame {

namespace {

// The reader has no whole-number lists; these follow its rules (missing or null keeps
// the field, anything but a list of whole numbers is an error).
void ReadNumbers(const nlohmann::json& object, const char* key, std::vector<int>& out, std::string& error) {
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) return;
    std::vector<int> numbers;
    bool valid = found->is_array();
    for (std::size_t i = 0; valid && i < found->size(); ++i) {
        const nlohmann::json& item = (*found)[i];
        valid = item.is_number_integer();
        if (valid) numbers.push_back(item.get<int>());
    }
    if (valid) out = std::move(numbers);
    else if (error.empty()) error = std::string("key '") + key + "' should be a list of whole numbers";
}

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
    std::string listError;
    ReadNumbers(object, "crtao", info.crtao, listError);
    ReadNumbers(object, "crtav", info.crtav, listError);
    ReadNumbers(object, "crtah", info.crtah, listError);
    ReadNumbers(object, "crtmo", info.crtmo, listError);
    ReadNumbers(object, "crtmv", info.crtmv, listError);
    ReadNumbers(object, "crtmh", info.crtmh, listError);
    ReadNumbers(object, "crtmt", info.crtmt, listError);
    ReadNumbers(object, "crtmw", info.crtmw, listError);
    if (!keys.Ok() || !listError.empty()) {
        error = "the configuration's " + (keys.Ok() ? listError : keys.Error());
        return std::nullopt;
    }
    return info;
}

bool GameInfo::NeedsRegion() const { return !baDef.empty() || tmSw == 2 || blkCpLc; }

std::string GameInfo::ToString() const {
    std::string text;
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
