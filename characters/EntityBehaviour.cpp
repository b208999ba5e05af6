/*
 * Answers a player strike with false by default, whatever the tag.
 */
#include "characters/EntityBehaviour.h"

namespace dh {

bool EntityBehaviour::OnPlayerStrike(const std::string&) { return false; }

}  // namespace dh
