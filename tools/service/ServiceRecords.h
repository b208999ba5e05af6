#pragma once

#include <string>

namespace dh::service {

// A user-region report as the game posts it to gameOpNormal.
struct UserRegionReport {
    std::string gameId, version, ip, country, province, city, area;
};

}  // namespace dh::service
