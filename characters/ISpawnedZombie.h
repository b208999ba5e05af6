#pragma once

namespace dh {

class DataAsset;
class IZombieListener;

// A zombie body as the spawner that has just copied it sees it: the spawner becomes its
// listener and hands it its speed factor and its kind. The body component implements it.
class ISpawnedZombie {
public:
    virtual ~ISpawnedZombie() = default;
    virtual void OnSpawned(IZombieListener& listener, float scaleSpeed, DataAsset* character) = 0;
};

}  // namespace dh
