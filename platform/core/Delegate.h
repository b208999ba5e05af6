#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace dh {

template <class Signature>
class Delegate;

// A copyable callable of one signature, for the core headers that every component
// includes: <functional> would add tens of thousands of lines to each of them. Small
// callables (a lambda holding a few pointers) live inside the delegate; bigger ones on the
// heap. Calling an empty delegate is a fault; test it first.
template <class R, class... Args>
class Delegate<R(Args...)> {
    template <class F>
    static constexpr bool isDelegate = std::is_same_v<std::remove_cvref_t<F>, Delegate>;

public:
    Delegate() noexcept {}       // NOLINT: user-provided, so that a const empty delegate can be made
    Delegate(std::nullptr_t) {}  // NOLINT: an empty delegate reads naturally as nullptr

    template <class F>
    requires(!isDelegate<F> && std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
        Delegate(F&& f) {  // NOLINT: takes any callable, as a function parameter would
        Emplace<std::decay_t<F>>(std::forward<F>(f));
    }

    Delegate(const Delegate& o) {
        if (o.ops) o.ops->copy(o.storage, storage);
        ops = o.ops;
    }
    Delegate(Delegate&& o) noexcept { TakeFrom(o); }
    Delegate& operator=(const Delegate& o) {
        if (this != &o) *this = Delegate(o);
        return *this;
    }
    Delegate& operator=(Delegate&& o) noexcept {
        if (this != &o) {
            Reset();
            TakeFrom(o);
        }
        return *this;
    }
    Delegate& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }
    ~Delegate() { Reset(); }

    explicit operator bool() const { return ops != nullptr; }

    R operator()(Args... args) const { return ops->call(storage, std::forward<Args>(args)...); }

private:
    static constexpr std::size_t localSize = 3 * sizeof(void*);

    struct Ops {
        R (*call)(void* storage, Args&&... args);
        void (*copy)(const void* from, void* to);
        void (*move)(void* from, void* to);  // leaves `from` destroyed
        void (*destroy)(void* storage);
    };

    template <class F>
    static constexpr bool fitsLocally = sizeof(F) <= localSize &&
                                        alignof(F) <= alignof(void*) && std::is_nothrow_move_constructible_v<F>;

    template <class F>
    struct Local {
        static F& Get(const void* s) { return *std::launder(static_cast<F*>(const_cast<void*>(s))); }
        static R Call(void* s, Args&&... args) { return static_cast<R>(Get(s)(std::forward<Args>(args)...)); }
        static void Copy(const void* from, void* to) { ::new (to) F(Get(from)); }
        static void Move(void* from, void* to) {
            ::new (to) F(std::move(Get(from)));
            Get(from).~F();
        }
        static void Destroy(void* s) { Get(s).~F(); }
        static constexpr Ops ops{&Call, &Copy, &Move, &Destroy};
    };

    template <class F>
    struct Remote {
        static F& Get(const void* s) { return **static_cast<F* const*>(s); }
        static R Call(void* s, Args&&... args) { return static_cast<R>(Get(s)(std::forward<Args>(args)...)); }
        static void Copy(const void* from, void* to) { ::new (to) F*(new F(Get(from))); }
        static void Move(void* from, void* to) { ::new (to) F*(*static_cast<F**>(from)); }
        static void Destroy(void* s) { delete &Get(s); }
        static constexpr Ops ops{&Call, &Copy, &Move, &Destroy};
    };

    template <class F, class A>
    void Emplace(A&& f) {
        if constexpr (fitsLocally<F>) {
            ::new (static_cast<void*>(storage)) F(std::forward<A>(f));
            ops = &Local<F>::ops;
        } else {
            ::new (static_cast<void*>(storage)) F*(new F(std::forward<A>(f)));
            ops = &Remote<F>::ops;
        }
    }

    void TakeFrom(Delegate& o) noexcept {
        if (o.ops) o.ops->move(o.storage, storage);
        ops = std::exchange(o.ops, nullptr);
    }

    void Reset() {
        if (ops) ops->destroy(storage);
        ops = nullptr;
    }

    // Mutable as a std::function's target is: a const delegate still calls its callable.
    alignas(void*) mutable unsigned char storage[localSize];
    const Ops* ops = nullptr;
};

}  // namespace dh
