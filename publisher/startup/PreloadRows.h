/*
 * Plain row structs for the entity, music, scene and sound tables, each keyed by Id and listing
 * its fields through Reflect. The initialisers are the values a row holds before it is filled.
 */
#pragma once

#include <string>

#include "platform/core/TypeBuilderFwd.h"

namespace KorvelGame {

// Rows of the tables the standard preload loads.
struct DREntity {
    int Id = 0;
    std::string AssetName;
    static void Reflect(dh::RecordFields<DREntity>& f);
};

struct DRMusic {
    int Id = 0;
    std::string AssetName;
    static void Reflect(dh::RecordFields<DRMusic>& f);
};

struct DRScene {
    int Id = 0;
    std::string AssetName;
    int BackgroundMusicId = 0;
    static void Reflect(dh::RecordFields<DRScene>& f);
};

struct DRSound {
    int Id = 0;
    std::string AssetName;
    int Priority = 0;
    bool Loop = false;
    // Starts at 1, unlike the other numbers here, which start at 0.
    float Volume = 1.0f;
    static void Reflect(dh::RecordFields<DRSound>& f);
};

}  // namespace KorvelGame
