/*
 * Keeps the tree of game objects: each object owns its children and components, while its parent,
 * scene and transform are plain pointers that every move must keep in step. Creating and searching
 * go through the current World. SetActive and SetParent share one pattern: note the old hierarchy
 * state, change the object, refresh the cached activeInHierarchy down the subtree, then tell World
 * if one exists. Added components enter through Attach, which fills their back links before World
 * hears of them.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"

namespace dh {

// The transform is linked by hand, so OnAttached is not called for it; as the first component it
// is the last one the destructor pops.
GameObject::GameObject(std::string n) : name(std::move(n)) {
    auto t = std::make_unique<Transform>();
    transform = t.get();
    t->owner = this;
    t->ownerTransform = t.get();
    t->type = FindTypeInfo(typeid(Transform));
    components.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children first, then components, so that nothing outlives what it belongs to.
    children.clear();
    while (!components.empty()) components.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Current().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    GameObject* found = nullptr;
    const auto slash = nameOrPath.find('/');
    // The callback cannot stop the walk, so objects after the first match are skipped. For "A/B/C"
    // only a root named "A" is considered, and its transform looks up "B/C".
    World::Current().ForEachObject([&](GameObject& o) {
        if (found) return;
        if (slash == std::string_view::npos) {
            if (o.name == nameOrPath) found = &o;
        } else if (!o.parent && o.name == nameOrPath.substr(0, slash)) {
            Transform* t = o.transform->Find(nameOrPath.substr(slash + 1));
            if (t && t->GetGameObject().activeInHierarchy) found = &t->GetGameObject();
        }
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    World::Current().ForEachObject([&](GameObject& o) {
        if (o.tag == tag) found.push_back(&o);
    });
    return found;
}

std::string GameObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    // Under an inactive parent only activeSelf changes, and World then gets an old state equal to
    // the new one.
    const bool was = activeInHierarchy;
    activeSelf = value;
    RefreshActiveInHierarchy();
    if (World::Exists()) World::Current().OnActiveChanged(*this, was);
}

void GameObject::LinkParent(GameObject* newParent) {
    parent = newParent;
    transform->parentTransform = newParent ? newParent->transform : nullptr;
    transform->Moved();
}

void GameObject::RefreshActiveInHierarchy() {
    activeInHierarchy = activeSelf && (!parent || parent->activeInHierarchy);
    // Children read this object's flag, so it has to be set before the descent.
    for (auto& child : children) child->RefreshActiveInHierarchy();
}

void GameObject::SetParent(GameObject* newParent) {
    if (newParent == parent) return;
    for (GameObject* p = newParent; p; p = p->parent)
        if (p == this) return;                      // would make a cycle
    if (!scene && (!parent || !newParent)) return;  // templates have no scene to hold roots
    const bool was = activeInHierarchy;
    // Picked before LinkParent changes the parent, or the search would run in the wrong list.
    auto& from = parent ? parent->children : scene->roots;
    const auto it = std::find_if(from.begin(), from.end(), [&](const auto& c) { return c.get() == this; });
    // Taken out before the erase, which would otherwise delete this object.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    LinkParent(newParent);
    if (newParent) {
        newParent->children.push_back(std::move(self));
        if (newParent->scene != scene) {
            Scene* target = newParent->scene;
            std::function<void(GameObject&)> assign = [&](GameObject& o) {
                o.scene = target;
                for (auto& c : o.children) assign(*c);
            };
            assign(*this);
        }
    } else {
        scene->roots.push_back(std::move(self));
    }
    RefreshActiveInHierarchy();
    if (World::Exists()) World::Current().OnActiveChanged(*this, was);
}

const std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
    static const std::vector<std::unique_ptr<GameObject>> none;
    if (parent) return parent->children;
    return scene ? scene->roots : none;
}

void GameObject::MoveAmongSiblings(int index) {
    // An object without parent or scene gets the shared empty list, where the search fails and
    // returns before any write.
    auto& siblings = const_cast<std::vector<std::unique_ptr<GameObject>>&>(Siblings());
    const auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == this; });
    if (it == siblings.end()) return;
    const auto from = static_cast<int>(it - siblings.begin());
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    auto self = std::move(*it);
    siblings.erase(it);
    // The index counts after the removal: in A B C D, moving A to 2 leaves B C D, then gives B C A
    // D.
    siblings.insert(siblings.begin() + to, std::move(self));
}

Component* GameObject::Attach(std::unique_ptr<Component> component, const TypeInfo* type) {
    Component* raw = component.get();
    raw->owner = this;
    raw->ownerTransform = transform;
    raw->type = type;
    components.push_back(std::move(component));
    if (World::Exists()) World::Current().OnAttached(*raw);
    return raw;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    std::unique_ptr<Object> made = type.Create();
    auto* component = dynamic_cast<Component*>(made.get());
    if (!component) return nullptr;
    // Released only once the cast has succeeded; on failure `made` still owns the object and
    // deletes it.
    made.release();
    return Attach(std::unique_ptr<Component>(component), &type);
}

bool GameObject::SendMessage(std::string_view method, const MethodArg& arg) {
    bool handled = false;
    // Indexed, with the size read again each turn, so a call that adds components does not break
    // the loop, and the added ones get the message too.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->Type() && c->Type()->Call(*c, method, arg)) handled = true;
    }
    return handled;
}

}  // namespace dh
