/*
 * Builds resource names by joining fixed folders with the given name. Names are used as they are,
 * with no check and no file extension added.
 */
#pragma once

#include <string>

namespace KorvelGame {

// Names of the built-in launch resources.
class AssetUtility {
public:
    // Row classes of a table are named this prefix + the table name.
    static constexpr const char* DataRowClassPrefix = "KorvelGame.DR";

    static std::string GetDataTableAsset(const std::string& name) { return "DataTables/" + name; }
    static std::string GetFontAsset(const std::string& name) { return "Fonts/" + name; }
    static std::string GetUIFormAsset(const std::string& name) { return "UI/UIForms/" + name; }
    static std::string GetUISoundAsset(const std::string& name) { return "UI/UISounds/" + name; }
    static std::string GetUISpriteAsset(const std::string& name) { return "UI/UISprites/" + name; }
    static std::string GetConfigAsset(const std::string& name) { return "Configs/" + name; }
    // Each language has its own folder, so "English" and "Default" give
    // "Localization/English/Dictionaries/Default".
    static std::string GetDictionaryAsset(const std::string& language, const std::string& name) {
        return "Localization/" + language + "/Dictionaries/" + name;
    }
    // The table "UIForm" gives "KorvelGame.DRUIForm". A row class must carry exactly that name to
    // be found through this text.
    static std::string GetDataRowClass(const std::string& tableName) { return DataRowClassPrefix + tableName; }
};

}  // namespace KorvelGame
