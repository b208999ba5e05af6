/*
 * Defines the shared seams through which run code reaches the weapon store, player, menus and
 * other parts; SettingsStartGame tests each Get() for null and skips work for an absent part.
 */
#include "run/RunSeams.h"

namespace dh {

Seam<IRunWeaponStore> RunSeams::weaponStore("RunSeams::weaponStore", "the weapon store");
Seam<IRunPlayer> RunSeams::player("RunSeams::player", "the player");
Seam<IRunDecorations> RunSeams::decorations("RunSeams::decorations", "the room decoration");
Seam<IRunHighscores> RunSeams::highscores("RunSeams::highscores", "the highscore client");
Seam<IRunMenus> RunSeams::menus("RunSeams::menus", "the menus");
Seam<IRunBarricade> RunSeams::barricade("RunSeams::barricade", "the barricade");
Seam<IRunSpawners> RunSeams::spawners("RunSeams::spawners", "the room spawners");

}  // namespace dh
