/*
 * Writes the scene's alive zombie count to a Text; as shown starts at -1, even a first 0 is
 * written.
 */
#include "modes/ZombiesLeftText.h"

#include <string>

#include "modes/ManagerZombies.h"
#include "platform/ui/Text.h"

namespace dh {

void ZombiesLeftText::Show(Text* text) {
    if (!text || shown == ManagerZombies::AliveSceneTotal()) return;
    shown = ManagerZombies::AliveSceneTotal();
    text->text = std::to_string(shown);
}

}  // namespace dh
