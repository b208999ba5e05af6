#pragma once

#include <vector>

#include "gore/splicing/TransformBodyPosture.h"
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

class Transform;

// One recorded posture of a dead-body prop. With `selectRandom` the prop takes one of the
// postures on its object at random when it first becomes active, and drops them all.
class DeadZombieBodyPosture : public Behaviour {
public:
    static void Reflect(TypeBuilder<DeadZombieBodyPosture>& t);

    int action = 0;  // authoring only
    std::vector<TransformBodyPosture> positions;
    bool selectRandom = false;

    // Puts every part under this object that has a record into its recorded pose.
    void TransformBody();

protected:
    void Start() override;

private:
    std::vector<Transform*> childrens;
    std::vector<DeadZombieBodyPosture*> neighbors;
};

}  // namespace dh
