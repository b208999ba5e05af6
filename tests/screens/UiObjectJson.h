#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace dh::test {

// The data of a UI object: its RectTransform first, then `components`, below it `children`.
inline nlohmann::json UiObject(const std::string& name, nlohmann::json components = nlohmann::json::array(),
                               nlohmann::json children = nlohmann::json::array()) {
    components.insert(components.begin(), nlohmann::json{{"type", "RectTransform"}});
    return {{"name", name}, {"components", components}, {"children", children}};
}

}  // namespace dh::test
