/*
 * Defines the destructor where GameObject is a complete type, so the roots can be deleted.
 */
#include "platform/core/Scene.h"

#include "platform/core/GameObject.h"

namespace dh {

Scene::~Scene() = default;

}  // namespace dh
