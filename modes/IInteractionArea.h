#pragma once

namespace dh {

// Told by the interaction area on the same object, in the order the player meets it.
class IInteractionArea {
public:
    virtual ~IInteractionArea() = default;
    virtual void OnAreaEnable(bool valueEnabled) = 0;
    // The player stepped inside and this area took the use button.
    virtual void OnActiveArea() = 0;
    // The player left, the area was switched off, or the player died.
    virtual void OnInactiveArea() = 0;
    // The use button was pressed for this area.
    virtual void OnActivationArea() = 0;
};

}  // namespace dh
