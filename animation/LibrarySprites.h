#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/render/Sprite.h"

namespace dh {

// A named sequence of sprites that curve clip layers draw from.
struct LibrarySprites {
    LibrarySprites() = default;
    // A one-sprite entry; the name goes to the debug log.
    LibrarySprites(std::string name, Sprite* first);

    std::string name;
    std::vector<Ref<Sprite>> sprites;

    static void Reflect(RecordFields<LibrarySprites>& f);
};

}  // namespace dh
