#pragma once

#include <optional>
#include <string>
#include <vector>

namespace KorvelGame {

// The game's switch configuration as the switch service sends it: JSON keys named as
// the fields; a missing key leaves its field at 0, false or empty.
struct GameInfo {
    int vc = 0;
    int ivc = 0;
    int swa = 0;
    int ps = 0;
    std::string baDef;
    int lpItv = 0;
    int lpRtn = 0;
    int lpRti = 0;
    int lpRtr = 0;
    std::string lpRtu;
    int tmSw = 0;
    std::string cvn;
    bool blkCpLc = false;
    int ok = 0;
    std::string name;
    std::string channel;
    std::string f_state;
    std::string url;
    std::string l_country;
    std::string l_pro;
    std::string l_city;
    std::string l_area;
    std::string l_ip;
    std::vector<std::string> areas;
    std::vector<std::string> countries;
    int h_ClickRate = 0;
    std::vector<std::string> dvids;
    std::vector<std::string> dvidsO;
    std::vector<std::string> dvidsV;
    std::vector<std::string> dvidsH;
    std::vector<int> crtao;
    std::vector<int> crtav;
    std::vector<int> crtah;
    std::vector<int> crtmo;
    std::vector<int> crtmv;
    std::vector<int> crtmh;
    std::vector<int> crtmt;
    std::vector<int> crtmw;

    // Null with `error` set when the text is not a JSON object or a key has the wrong type.
    static std::optional<GameInfo> Parse(const std::string& text, std::string& error);

    // The user's region has to be asked before the area limit can be decided.
    bool NeedsRegion() const;

    // "vc: 1, ivc: 1, ..." for logs; the loop and time-slot values are left out.
    std::string ToString() const;
};

}  // namespace KorvelGame
