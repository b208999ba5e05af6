/*
 * Closes a corridor on its use button by resetting doors and room sprites around the step to the
 * next corridor.
 */
#include "modes/ResultNextCorridor.h"

#include "modes/Door.h"
#include "modes/SettingsStartGame.h"
#include "modes/decoration/SpriteRoomInfo.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

void ResultNextCorridor::Reflect(TypeBuilder<ResultNextCorridor>& t) {
    t.Method("OnActivationArea", &ResultNextCorridor::OnActivationArea);
}

void ResultNextCorridor::OnActivationArea() {
    if (!IsEnabled()) return;
    Door::ResetListBlocked();
    SettingsStartGame::NextCorridor();
    SpriteRoomInfo::Reset();
    // The check at the top then turns a second press away.
    SetEnabled(false);
}

}  // namespace dh
