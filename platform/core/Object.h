#pragma once

namespace dh {

class Object;

// The cell shared by an object and every reference to it; cleared when the object is
// deleted, so references read as missing from then on. The cell goes with its last
// holder. Objects live on the game thread, so the count is a plain one.
class ObjectHandle {
public:
    ObjectHandle() = default;
    ObjectHandle(const ObjectHandle& o) : cell(o.cell) { Hold(); }
    ObjectHandle(ObjectHandle&& o) noexcept : cell(o.cell) { o.cell = nullptr; }
    ObjectHandle& operator=(const ObjectHandle& o) {
        Cell* const held = o.cell;  // read first: `o` may be this handle
        o.Hold();
        Release();
        cell = held;
        return *this;
    }
    ObjectHandle& operator=(ObjectHandle&& o) noexcept {
        if (this != &o) {
            Release();
            cell = o.cell;
            o.cell = nullptr;
        }
        return *this;
    }
    ~ObjectHandle() { Release(); }

    Object* Target() const { return cell ? cell->target : nullptr; }
    void Reset() { Release(); }

private:
    friend class Object;
    struct Cell {
        Object* target;
        int holders;
    };

    explicit ObjectHandle(Object* target) : cell(new Cell{target, 1}) {}
    void Hold() const {
        if (cell) ++cell->holders;
    }
    void Release() {
        if (cell && --cell->holders == 0) Free(cell);
        cell = nullptr;
    }
    // Out of line: with the delete in view, GCC takes the count of two holders for one.
    static void Free(Cell* c);
    void Clear() const { cell->target = nullptr; }

    Cell* cell = nullptr;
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
    const ObjectHandle& Handle() const { return handle; }

    // Destroy has been asked for; the object still exists until the end of the frame.
    bool IsDestroying() const { return destroying; }

protected:
    friend class World;
    bool destroying = false;

private:
    ObjectHandle handle;
    int instanceId;
};

}  // namespace dh
