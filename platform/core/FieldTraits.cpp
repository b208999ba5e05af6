#include "platform/core/FieldTraits.h"

#include <cstdlib>

#include "platform/core/AssetStore.h"
#include "platform/core/TypeRegistry.h"

namespace dh {

void FieldTraits<Color>::Read(const nlohmann::json& j, Color& out, LoadContext& ctx) {
    if (j.is_string()) {
        const std::string text = j.get<std::string>();
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#') ctx.Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
        auto channel = [&](std::size_t at) {
            char* end = nullptr;
            const std::string part = text.substr(at, 2);
            const long v = std::strtol(part.c_str(), &end, 16);
            if (end != part.c_str() + 2) ctx.Fail("bad colour '" + text + "'");
            return static_cast<float>(v) / 255.0f;
        };
        out = {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
        return;
    }
    if (!j.is_array() || j.size() < 3 || j.size() > 4) ctx.Fail("expected [r, g, b] or [r, g, b, a]");
    out = {detail::ReadFloat(j[0], ctx), detail::ReadFloat(j[1], ctx), detail::ReadFloat(j[2], ctx),
           j.size() == 4 ? detail::ReadFloat(j[3], ctx) : 1.0f};
}

namespace detail {

Object* ResolveReference(const std::string& text, LoadContext& ctx) {
    if (!text.empty() && text[0] == '@') return ctx.LoadAsset(std::string_view(text).substr(1));
    GameObject* o = ctx.FindByPath(text);
    if (!o) ctx.Fail("no object '" + text + "'");
    return o;
}

std::string ReferenceText(const Object* o) {
    if (const std::string* asset = AssetStore::NameOf(o)) return "@" + *asset;
    if (const auto* go = dynamic_cast<const GameObject*>(o)) return go->Path();
    if (const auto* c = dynamic_cast<const Component*>(o)) return c->GetGameObject().Path();
    return "?";
}

std::string TypeName(const std::type_info& type) {
    if (const TypeInfo* info = TypeRegistry::Instance().Find(std::type_index(type))) return info->Name();
    return type.name();
}

}  // namespace detail
}  // namespace dh
