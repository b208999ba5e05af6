// Draws the game's sprites into a directory: deadhall-artgen OUTDIR
#include <filesystem>
#include <iostream>

#include <SDL.h>

#include "tools/artgen/BarricadeArt.h"
#include "tools/artgen/ControlsArt.h"
#include "tools/artgen/DamageDecalArt.h"
#include "tools/artgen/DoorArt.h"
#include "tools/artgen/DummyArt.h"
#include "tools/artgen/GoreArt.h"
#include "tools/artgen/HelpArt.h"
#include "tools/artgen/IconArt.h"
#include "tools/artgen/LevelArt.h"
#include "tools/artgen/MineArt.h"
#include "tools/artgen/ParticleArt.h"
#include "tools/artgen/PlayerArt.h"
#include "tools/artgen/PropArt.h"
#include "tools/artgen/PublisherArt.h"
#include "tools/artgen/RagdollArt.h"
#include "tools/artgen/RoomArt.h"
#include "tools/artgen/SpriteWriter.h"
#include "tools/artgen/UiArt.h"
#include "tools/artgen/WeaponArt.h"
#include "tools/artgen/ZombieArt.h"

// Exit code 2 means wrong usage, 1 means the directory or a sprite could not be written, and 0
// means success, so a build step can tell them apart.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: deadhall-artgen OUTDIR\n";
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(argv[1], ec);
    // The error code is tested rather than the return value, because create_directories also
    // returns false when the directory already exists, which is fine here.
    if (ec) {
        std::cerr << "deadhall-artgen: cannot create " << argv[1] << ": " << ec.message() << "\n";
        return 1;
    }
    // One writer is passed through the whole run and gathers both the written sprites and the
    // error. The drawing functions return nothing, so a new one needs no check of its own.
    dh::artgen::SpriteWriter out(argv[1]);
    dh::artgen::DrawRoomArt(out);
    dh::artgen::DrawPropArt(out);
    dh::artgen::DrawDoorArt(out);
    dh::artgen::DrawZombieArt(out);
    dh::artgen::DrawRagdollArt(out);
    dh::artgen::DrawDummyArt(out);
    dh::artgen::DrawDamageDecalArt(out);
    dh::artgen::DrawParticleArt(out);
    dh::artgen::DrawPlayerArt(out);
    dh::artgen::DrawGoreArt(out);
    dh::artgen::DrawUiArt(out);
    dh::artgen::DrawControlsArt(out);
    dh::artgen::DrawWeaponArt(out);
    dh::artgen::DrawLevelArt(out);
    dh::artgen::DrawPublisherArt(out);
    dh::artgen::DrawHelpArt(out);
    dh::artgen::DrawIconArt(out);
    dh::artgen::DrawBarricadeArt(out);
    dh::artgen::DrawMineArt(out);
    // Checked once, after the last drawing call. On an error the count is not printed, though
    // sprites written before it may remain in the directory.
    if (!out.Error().empty()) {
        std::cerr << "deadhall-artgen: " << out.Error() << "\n";
        return 1;
    }
    std::cout << "deadhall-artgen: " << out.Written().size() << " sprites in " << argv[1] << "\n";
    return 0;
}
