/*
 * Records how one damaged copy came about and answers the questions the SpriteWithDamage cache
 * asks when it searches. Source and copy are held as plain Objects, so one record type serves
 * sprites and textures alike. Group and new id are trimmed when stored, and the matching methods
 * then compare the group exactly as it is passed in.
 */
#include "gore/sprites/ObjectDamage.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

namespace dh {

// The result is a view into `text` and lasts only as long as that text does. For " A " both
// searches stop at index 1, giving a length of 1; text of white space alone gives an empty view.
std::string_view TrimText(std::string_view text) {
    constexpr std::string_view space = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

ObjectDamage::ObjectDamage(Object* source_, Object* created_, std::string_view group_, std::string_view idDamage)
    : source(source_), created(created_), listID{std::string(TrimText(idDamage))}, group(TrimText(group_)) {}

ObjectDamage::ObjectDamage(Object* source_, Object* created_, std::string_view group_, std::string_view idDamage,
                           const std::vector<std::string>& damagesSource)
    : source(source_), created(created_), listID(damagesSource.size() + 1), group(TrimText(group_)) {
    const std::string id(TrimText(idDamage));
    // The new id goes in the last slot first, so a repeat among the earlier damages can end the
    // loop without losing it.
    listID.back() = id;
    for (std::size_t i = 0; i < damagesSource.size(); ++i) {
        if (damagesSource[i] == id) {
            Log::Error("#512484 ObjectDamage:\nИдентификатор уже существует - " + damagesSource[i]);
            break;
        }
        listID[i] = damagesSource[i];
    }
}

// The four accessors return null when the object is of the other kind, so a sprite record has no
// texture() and a texture record has no sprite().
Texture2D* ObjectDamage::sourceTexture() const { return dynamic_cast<Texture2D*>(source.Get()); }
Texture2D* ObjectDamage::texture() const { return dynamic_cast<Texture2D*>(created.Get()); }
Sprite* ObjectDamage::sourceSprite() const { return dynamic_cast<Sprite*>(source.Get()); }
Sprite* ObjectDamage::sprite() const { return dynamic_cast<Sprite*>(created.Get()); }

bool ObjectDamage::CheckID(std::string_view id) const {
    const std::string_view trimmed = TrimText(id);
    return std::find(listID.begin(), listID.end(), trimmed) != listID.end();
}

std::string ObjectDamage::GetListID() const {
    std::string out;
    for (const std::string& id : listID) out += "[" + id + "]";
    return out;
}

bool ObjectDamage::IsCopy(const Object* sourceTex, const std::vector<std::string>& idDamage,
                          std::string_view idNextDamage, std::string_view groupDamage) const {
    if (groupDamage != group || !CheckID(idNextDamage) || !sourceTex || source.Get() != sourceTex) return false;
    // Order and extra damages do not matter: for {A} and next B, both {A,B} and {C,A,B} pass. The
    // caller gets the first match in cache order. Empty ids are passed over.
    return std::all_of(idDamage.begin(), idDamage.end(),
                       [this](const std::string& id) { return id.empty() || CheckID(id); });
}

bool ObjectDamage::IsCopy(const Object* sourceTex, std::string_view idDamage, std::string_view groupDamage) const {
    // The size test keeps out copies that hold further damages, so an undamaged sprite gains just
    // one damage per lookup.
    return groupDamage == group && sourceTex && source.Get() == sourceTex && listID.size() == 1 &&
           listID[0] == idDamage;
}

bool ObjectDamage::IsCreated(const Object* texSourceCurrent, std::string_view idDamage,
                             std::string_view groupDamage) const {
    if (groupDamage != group || !texSourceCurrent) return false;
    if (source.Get() != texSourceCurrent && created.Get() != texSourceCurrent) return false;
    return CheckID(idDamage);
}

}  // namespace dh
