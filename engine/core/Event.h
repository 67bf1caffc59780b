#pragma once
// Multicast events: handlers run in the order they were added.
//
// add(owner, &T::method) and remove(owner, &T::method) match on both the owner and the method,
// so a component that adds a handler when enabled removes exactly that one when disabled.
// Adding or removing handlers while the event is being raised is safe: a handler added during a
// raise first runs at the next raise; a handler removed during a raise does not run afterwards.
// A handler whose owner was destroyed is skipped and dropped.

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

template <class... Args>
class Event {
public:
    template <class T>
    void add(T* owner, void (T::*method)(Args...)) {
        Handler h;
        h.owner = owner;
        h.ownerLife = lifeOf(owner);
        std::memcpy(h.methodKey, &method, std::min(sizeof(method), sizeof(h.methodKey)));
        h.call = [owner, method](Args... args) { (owner->*method)(args...); };
        handlers_.push_back(std::make_shared<Handler>(std::move(h)));
    }

    template <class T>
    void remove(T* owner, void (T::*method)(Args...)) {
        unsigned char key[sizeof(Handler::methodKey)] = {};
        std::memcpy(key, &method, std::min(sizeof(method), sizeof(key)));
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
            if ((*it)->owner == owner && std::memcmp((*it)->methodKey, key, sizeof(key)) == 0) {
                (*it)->removed = true;
                handlers_.erase(it);
                return;
            }
        }
    }

    // A free handler; returns an id for removeById.
    int add(std::function<void(Args...)> fn) {
        Handler h;
        h.id = ++nextId_;
        h.call = std::move(fn);
        handlers_.push_back(std::make_shared<Handler>(std::move(h)));
        return h.id;
    }
    void removeById(int id) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->removed = true;
                handlers_.erase(it);
                return;
            }
        }
    }

    void raise(Args... args) {
        if (handlers_.empty()) return;
        std::vector<std::shared_ptr<Handler>> snapshot = handlers_;
        for (const auto& h : snapshot) {
            if (h->removed) continue;
            if (h->ownerLife && !h->ownerLife->alive) {
                h->removed = true;
                std::erase(handlers_, h);
                continue;
            }
            h->call(args...);
        }
    }
    void operator()(Args... args) { raise(args...); }

    bool hasHandlers() const { return !handlers_.empty(); }
    size_t handlerCount() const { return handlers_.size(); }
    void clear() {
        for (auto& h : handlers_) h->removed = true;
        handlers_.clear();
    }

private:
    struct Handler {
        const void* owner = nullptr;
        std::shared_ptr<Life> ownerLife;
        unsigned char methodKey[2 * sizeof(void*)] = {};
        int id = 0;
        bool removed = false;
        std::function<void(Args...)> call;
    };

    template <class T>
    static std::shared_ptr<Life> lifeOf(T* owner) {
        if constexpr (std::is_base_of_v<Tracked, T>) return static_cast<const Tracked*>(owner)->life();
        else return nullptr;
    }

    std::vector<std::shared_ptr<Handler>> handlers_;
    int nextId_ = 0;
};

}  // namespace engine
