/*
 * Reads, writes, copies and runs the calls that scene data binds to a callback list. Reading
 * checks the method at once but defers finding the target until the context resolves its
 * references. At run time PersistentCall::Invoke splits the method text again, finds the receiver
 * on the target and calls it by name. Both stages choose the receiver through Receiver, so a
 * binding accepted on loading follows the same rule when it fires.
 */
#include "platform/core/CallbackList.h"

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace dh {
namespace {

// "Type.Method" -> the type and the method's name; null type when the text has no dot.
std::pair<const TypeInfo*, std::string> SplitMethod(const std::string& text) {
    // Splits at the last dot, so "A.B.Run" means method "Run" on type "A.B". The type is also null
    // when the registry does not know it.
    const auto dot = text.rfind('.');
    if (dot == std::string::npos) return {nullptr, text};
    return {TypeRegistry::Instance().Find(std::string_view(text).substr(0, dot)), text.substr(dot + 1)};
}

// The object a call on `type` runs on, when `target` is or carries one.
Object* Receiver(Object* target, const TypeInfo& type) {
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        if (type.Type() == std::type_index(typeid(GameObject))) return go;
        // The first component that is of the type wins, in the object's component order; further
        // matches are not called.
        for (const auto& c : go->Components())
            if (c->Type() && c->Type()->IsA(type)) return c.get();
        return nullptr;
    }
    if (auto* c = dynamic_cast<Component*>(target); c && c->Type() && c->Type()->IsA(type)) return c;
    return nullptr;
}

MethodArg ReadArg(const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_boolean()) return j.get<bool>();
    // Integers are tested before numbers in general, because is_number holds for them too: 3
    // becomes an int and 3.0 a float.
    if (j.is_number_integer()) return j.get<int>();
    if (j.is_number()) return j.get<float>();
    if (j.is_string()) return j.get<std::string>();
    ctx.Fail("a call's arg must be true/false, a number or a text");
}

}  // namespace

void PersistentCall::Invoke(const MethodArg& dynamicArg) const {
    Object* t = target.GetObject();
    // A call also does nothing when its type is unknown or the target no longer carries a matching
    // component.
    if (!t) return;  // the target is gone; the engine skips such calls silently
    const auto [type, name] = SplitMethod(method);
    if (!type) return;
    Object* receiver = Receiver(t, *type);
    if (!receiver) return;
    // An argument from the scene data takes precedence over the one the list was invoked with.
    type->Call(*receiver, name, fixedArg ? arg : dynamicArg);
}

namespace detail {

void ReadPersistentCalls(const nlohmann::json& j, std::vector<PersistentCall>& out, LoadContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected a list of calls");
    out.clear();
    // Sized once before the loop, because the deferred steps keep pointers to the elements.
    // Growing the vector later would leave those pointers dangling. Clearing first gives fresh
    // elements, so no fixed argument is left from an earlier read.
    out.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        const auto& entry = j[i];
        if (!entry.is_object() || !entry.contains("target") || !entry.contains("method") ||
            !entry["target"].is_string() || !entry["method"].is_string())
            ctx.Fail("a call needs a \"target\" path and a \"method\" named Type.Method");
        for (const auto& [key, value] : entry.items())
            if (key != "target" && key != "method" && key != "arg") ctx.Fail("unknown key '" + key + "' in a call");
        PersistentCall& call = out[i];
        call.method = entry["method"].get<std::string>();
        if (entry.contains("arg")) {
            call.arg = ReadArg(entry["arg"], ctx);
            call.fixedArg = true;
        }
        const auto [type, name] = SplitMethod(call.method);
        if (!type) ctx.Fail("unknown type in method '" + call.method + "'");
        if (!type->FindMethod(name)) ctx.Fail("unknown method '" + call.method + "'");
        PersistentCall* slot = &call;
        const std::string text = entry["target"].get<std::string>();
        // Copied now because the context will have moved on to other objects and fields when the
        // deferred step runs. The step puts them back so that an error names the place of this
        // call.
        const std::string where = ctx.objectPath, field = ctx.fieldName;
        const TypeInfo* wanted = type;
        // The context is captured by reference, so both it and the `out` vector must outlive the
        // resolving of deferred steps.
        ctx.Defer([slot, text, where, field, wanted, &ctx] {
            ctx.objectPath = where;
            ctx.fieldName = field;
            Object* o = ResolveReference(text, ctx);
            if (!Receiver(o, *wanted))
                ctx.Fail("'" + text + "' has no " + wanted->Name() + " for '" + slot->method + "'");
            slot->target.Reset(o);
            ctx.fieldName.clear();
        });
    }
}

void WritePersistentCalls(const std::vector<PersistentCall>& calls, nlohmann::json& out) {
    out = nlohmann::json::array();
    for (const auto& call : calls) {
        nlohmann::json e;
        const Object* t = call.target.GetObject();
        // A target that is gone is written as null, keeping the call's place in the list.
        e["target"] = t ? nlohmann::json(ReferenceText(t)) : nlohmann::json();
        e["method"] = call.method;
        if (call.fixedArg)
            std::visit(
                [&e](const auto& v) {
                    using V = std::decay_t<decltype(v)>;
                    // Only the four kinds that ReadArg can produce are written; for another kind
                    // the "arg" key is left out.
                    if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, int> || std::is_same_v<V, float> ||
                                  std::is_same_v<V, std::string>)
                        e["arg"] = v;
                },
                call.arg);
        out.push_back(std::move(e));
    }
}

void CopyPersistentCalls(const std::vector<PersistentCall>& from, std::vector<PersistentCall>& to,
                         const CloneMap& map) {
    to = from;
    // The assignment copied the original targets, so each is replaced by what the clone map gives
    // for it. Method and argument stay as copied.
    for (std::size_t i = 0; i < from.size(); ++i) to[i].target.Reset(map.Map(from[i].target.GetObject()));
}

}  // namespace detail
}  // namespace dh
