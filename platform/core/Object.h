#pragma once

#include <memory>
#include <string>

namespace dh {

class Object;

// Shared by an object and every reference to it; cleared when the object is deleted,
// so references read as missing from then on.
struct ObjectHandle {
    Object* target = nullptr;
};

// Base of everything that can be referenced from scene data: game objects, components
// and shared assets.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int InstanceId() const { return instanceId; }
    const std::shared_ptr<ObjectHandle>& Handle() const { return handle; }

    // Destroy has been asked for; the object still exists until the end of the frame.
    bool IsDestroying() const { return destroying; }

protected:
    friend class World;
    bool destroying = false;

private:
    std::shared_ptr<ObjectHandle> handle;
    int instanceId;
};

}  // namespace dh
