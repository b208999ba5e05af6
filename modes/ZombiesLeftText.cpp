#include "modes/ZombiesLeftText.h"

#include <string>

#include "modes/ManagerZombies.h"
#include "platform/ui/Text.h"

namespace dh {

void ZombiesLeftText::Show(Text* text) {
    if (!text || shown == ManagerZombies::aliveSceneTotal) return;
    shown = ManagerZombies::aliveSceneTotal;
    text->text = std::to_string(shown);
}

}  // namespace dh
