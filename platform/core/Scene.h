#pragma once

#include <memory>
#include <string>
#include <vector>

namespace dh {

class GameObject;

// The root objects of one loaded scene. The world keeps two: the loaded scene and the
// objects kept across scene loads.
class Scene {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots; }

private:
    friend class World;
    friend class GameObject;
    std::string name;
    std::vector<std::unique_ptr<GameObject>> roots;
};

}  // namespace dh
