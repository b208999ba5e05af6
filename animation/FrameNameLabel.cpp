/*
 * Lists the range's name and both frame bounds as data fields, each under its member's name.
 */
#include "animation/FrameNameLabel.h"

#include "platform/core/TypeBuilder.h"

namespace dh {

void FrameNameLabel::Reflect(RecordFields<FrameNameLabel>& f) {
    f.Field("name", &FrameNameLabel::name)
        .Field("startFrame", &FrameNameLabel::startFrame)
        .Field("lastFrame", &FrameNameLabel::lastFrame);
}

}  // namespace dh
