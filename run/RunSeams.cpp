#include "run/RunSeams.h"

namespace dh {

IRunWeaponStore* RunSeams::weaponStore = nullptr;
IRunPlayer* RunSeams::player = nullptr;
IRunStatistics* RunSeams::statistics = nullptr;
IRunDecorations* RunSeams::decorations = nullptr;
IRunHighscores* RunSeams::highscores = nullptr;
IRunMenus* RunSeams::menus = nullptr;
IRunBarricade* RunSeams::barricade = nullptr;
IRunSpawners* RunSeams::spawners = nullptr;

}  // namespace dh
