#pragma once

namespace dh {

// Registers the render layer's components and assets and its asset loaders
// ("textures", "sprites", "materials"); idempotent.
void RegisterRenderTypes();

}  // namespace dh
