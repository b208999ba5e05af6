#pragma once

namespace dh {

class Behaviour;

// Removes a joint or collider so that it already holds or touches nothing in the physics
// steps left before the end of the frame, when the removal itself takes effect.
void DetachNow(Behaviour& part);

}  // namespace dh
