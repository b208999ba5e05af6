/*
 * Numbers objects from 1 in construction order and ties each to its handle.
 */
#include "platform/core/Object.h"

namespace dh {
namespace {
int nextInstanceId = 1;
}

Object::Object() : handle(std::make_shared<ObjectHandle>()), instanceId(nextInstanceId++) { handle->target = this; }

Object::~Object() { handle->target = nullptr; }

}  // namespace dh
