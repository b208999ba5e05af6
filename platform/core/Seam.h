#pragma once

#include <vector>

namespace dh {

class Object;

// A place where a lower layer reaches a part built above it. The game's composition root
// fills every seam whose part exists; while a seam is empty its callers skip their step,
// and the first skip logs a warning naming the missing part.
class SeamBase {
public:
    SeamBase(const SeamBase&) = delete;
    SeamBase& operator=(const SeamBase&) = delete;

    // "RunSeams::menus": where the seam is declared.
    const char* Name() const { return name; }
    // "the menus": the part that fills it.
    const char* Part() const { return part; }
    virtual bool IsFilled() const = 0;

    // Every seam of the program, in the order of construction.
    static const std::vector<const SeamBase*>& All();
    // Lets every seam warn again; the test fixture resets it with the other statics.
    static void ResetWarnings();

protected:
    SeamBase(const char* name, const char* part);
    ~SeamBase();
    // Logs the skipped step, once per seam.
    void WarnEmpty() const;

private:
    const char* name;
    const char* part;
    mutable bool warned = false;
};

// A seam held as a pointer to the part's implementation, filled once at start-up.
template <class T>
class Seam final : public SeamBase {
public:
    Seam(const char* name, const char* part) : SeamBase(name, part) {}

    void Fill(T* implementation) { target = implementation; }
    bool IsFilled() const override { return target != nullptr; }
    // The part, or null (and the one warning) while the seam is empty.
    T* Get() const {
        if (!target) WarnEmpty();
        return target;
    }

private:
    T* target = nullptr;
};

// A seam held as an interface that components of the part implement and data refers to;
// it is filled when some registered type implements it.
class InterfaceSeam final : public SeamBase {
public:
    using Implements = bool (*)(const Object& object);
    InterfaceSeam(const char* name, const char* part, Implements implements)
        : SeamBase(name, part), implements(implements) {}
    bool IsFilled() const override;

private:
    Implements implements;
};

}  // namespace dh
