#pragma once

namespace dh {

// What a component or record header needs to declare its reflection:
//     static void Reflect(TypeBuilder<T>& t);        // components and assets
//     static void Reflect(RecordFields<R>& r);       // plain records
// The body lives in the .cpp, which includes "platform/core/TypeBuilder.h".
template <class T>
class TypeBuilder;
template <class R>
class RecordFields;

}  // namespace dh
