/*
 * Numbers objects from 1 upward and empties an object's shared cell on destruction.
 */
#include "platform/core/Object.h"

namespace dh {
namespace {
int nextInstanceId = 1;
}

Object::Object() : handle(this), instanceId(nextInstanceId++) {}

Object::~Object() { handle.Clear(); }

void ObjectHandle::Free(Cell* c) { delete c; }

}  // namespace dh
