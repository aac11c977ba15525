#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <utility>

namespace engine {

/// The span during which something exists. Others take a `Watch` on it to learn when it is over, without keeping the
/// thing alive.
class Lifetime {
public:
    using Watch = std::weak_ptr<const void>;

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Watch watch() const { return pulse_; }
    void end() { pulse_.reset(); }

private:
    std::shared_ptr<const void> pulse_ = std::make_shared<char>();
};

/// A checked reference to a display object. It owns nothing, and is empty once the object has been removed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& object) : object_(&object), watch_(object.watch()) {}

    template <std::derived_from<T> Derived>
    Handle(const Handle<Derived>& other) : Handle(other ? Handle(*other) : Handle()) {}

    T* get() const { return watch_.expired() ? nullptr : object_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (watch_.expired()) throw std::logic_error("a removed display object was used");
        return *object_;
    }

    /// Removes the object if it still exists.
    void remove() const {
        if (T* object = get()) object->removeFromDisplay();
    }

private:
    T* object_ = nullptr;
    Lifetime::Watch watch_;
};

/// A handle that takes its object off the display when it is itself destroyed or replaced. It is for objects outside
/// the scenes' views, which nothing else would remove.
template <class T>
class Owned {
public:
    Owned() = default;
    explicit Owned(Handle<T> handle) : handle_(std::move(handle)) {}
    Owned(Owned&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Owned() { handle_.remove(); }

    Owned& operator=(Owned other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    T* operator->() const { return &*handle_; }
    T& operator*() const { return *handle_; }

private:
    Handle<T> handle_;
};

} // namespace engine
