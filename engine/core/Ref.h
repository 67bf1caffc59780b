#pragma once
// Weak references to scene objects and components.
//
// Every scene object and component owns a small shared "life" record. A Ref<T> keeps the
// target's pointer together with that record and reads as empty as soon as the target is
// destroyed, so a destroyed object is never reached through a dangling pointer.

#include <memory>

namespace engine {

struct Life {
    bool alive = true;
};

// Base of everything a Ref can point at.
class Tracked {
public:
    Tracked() : life_(std::make_shared<Life>()) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { life_->alive = false; }

    // False once the object has been destroyed (it may still be in memory until the end of the frame).
    bool isAlive() const { return life_->alive; }
    const std::shared_ptr<Life>& life() const { return life_; }

protected:
    void markDead() { life_->alive = false; }

private:
    std::shared_ptr<Life> life_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }
    Ref(T& target) { reset(&target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.getUnchecked()), life_(other.lifeRecord()) {}

    void reset(T* target = nullptr) {
        ptr_ = target;
        life_ = target ? static_cast<const Tracked*>(target)->life() : nullptr;
    }

    // The target, or nullptr when empty or destroyed.
    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

    // For conversions between Ref types; do not dereference the result without checking get().
    T* getUnchecked() const { return ptr_; }
    const std::shared_ptr<Life>& lifeRecord() const { return life_; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<Life> life_;
};

}  // namespace engine
