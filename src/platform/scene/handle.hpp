#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace quorrin {

/// The base of everything that a Handle can point at.
class Tracked {
public:
    /// Outlives its target while handles refer to it. Lives are kept side by side, so that the lives of things made
    /// together share cache lines: a step that goes through a few hundred handles reads a few dozen lines for them.
    struct Life {
        int references = 1;
        bool alive = true;

        static void* operator new(std::size_t size);
        static void operator delete(void* life);
    };

    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Life* life() const { return life_; }
    /// Lets go of one reference to `life`.
    static void release(Life* life);

protected:
    void emptyHandles() { life_->alive = false; }

private:
    Life* life_ = new Life;
};

[[noreturn]] void throwEmptyHandle(const char* where);

/// A weak pointer that reads as empty once its target is gone; T may be only declared. Going through an empty
/// handle ends the current step with an error in the log, where a raw pointer would end the game.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Handle(U* target) : Handle(target, target ? target->life() : nullptr) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : Handle(other.get(), other.life()) {}
    /// Points at something that lives exactly as long as `life`.
    Handle(T* target, Tracked::Life* life) : target_(target), life_(life) {
        if (life_) ++life_->references;
    }
    Handle(const Handle& other) : Handle(other.target_, other.life_) {}
    Handle(Handle&& other) noexcept : target_(other.target_), life_(std::exchange(other.life_, nullptr)) {}
    Handle& operator=(Handle other) noexcept {
        std::swap(target_, other.target_);
        std::swap(life_, other.life_);
        return *this;
    }
    ~Handle() {
        if (life_) Tracked::release(life_);
    }

    T* get() const { return life_ && life_->alive ? target_ : nullptr; }
    operator T*() const { return get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!life_ || !life_->alive) throwEmptyHandle(__PRETTY_FUNCTION__);
        return target_;
    }
    Tracked::Life* life() const { return life_; }

private:
    T* target_ = nullptr;
    Tracked::Life* life_ = nullptr;
};

} // namespace quorrin
