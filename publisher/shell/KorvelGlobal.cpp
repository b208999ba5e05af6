/*
 * Holds the single root reference that GameEntry::Awake sets and the shell's static reset clears.
 */
#include "publisher/shell/KorvelGlobal.h"

namespace KorvelGame {

dh::Ref<dh::GameObject> KorvelGlobal::root;

}  // namespace KorvelGame
