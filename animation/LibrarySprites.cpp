/*
 * Lists a sprite sequence's data fields and builds one-sprite entries.
 */
#include "animation/LibrarySprites.h"

#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

void LibrarySprites::Reflect(RecordFields<LibrarySprites>& f) {
    f.Field("name", &LibrarySprites::name).Field("sprites", &LibrarySprites::sprites);
}

// Logs the member, since the parameter was already moved from.
LibrarySprites::LibrarySprites(std::string name, Sprite* first) : name(std::move(name)), sprites{Ref<Sprite>(first)} {
    Log::Info(this->name);
}

}  // namespace dh
