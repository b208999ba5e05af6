#include "publisher/shell/KorvelGlobal.h"

#include "platform/core/Ref.h"
#include "platform/core/World.h"

namespace KorvelGame {

namespace {

// The application's root object, which lives as long as its world.
struct ApplicationRoot {
    dh::Ref<dh::GameObject> root;
};

}  // namespace

dh::GameObject* KorvelGlobal::Root() { return dh::WorldState<ApplicationRoot>().root.Get(); }
void KorvelGlobal::SetRoot(dh::GameObject* object) { dh::WorldState<ApplicationRoot>().root = object; }

}  // namespace KorvelGame
