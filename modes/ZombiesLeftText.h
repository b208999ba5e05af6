#pragma once

namespace dh {

class Text;

// The level screen's count of zombies still to be dealt with. It follows the scene's count
// from the first frame, not only at the controller's checks, which start late, and writes
// the text only when the count has changed.
class ZombiesLeftText {
public:
    void Show(Text* text);

private:
    int shown = -1;
};

}  // namespace dh
