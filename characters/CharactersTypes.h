#pragma once

namespace dh {

// Registers the entity types and the reset of the hit counters and the trigger
// registry; idempotent.
void RegisterCharactersTypes();

}  // namespace dh
