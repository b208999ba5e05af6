/*
 * Hands out the frame counts that the graphics device keeps.
 */
#include "platform/render/RenderStats.h"

#include "platform/render/GraphicsDevice.h"

namespace dh {

const RenderStats& RenderStats::LastFrame() { return GraphicsDevice::LastFrameStats(); }

}  // namespace dh
