#include "animation/LibrarySprites.h"

#include "platform/core/Log.h"

namespace dh {

LibrarySprites::LibrarySprites(std::string name, Sprite* first) : name(std::move(name)), sprites{Ref<Sprite>(first)} {
    Log::Info(this->name);
}

}  // namespace dh
