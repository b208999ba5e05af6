/*
 * Hands out event ids by counting up from 1.
 */
#include "platform/framework/GameEventArgs.h"

namespace dh {

int GameEventArgs::NextEventId() {
    static int next = 0;
    return ++next;
}

}  // namespace dh
