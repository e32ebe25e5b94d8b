#pragma once

#include <memory>

namespace solvarra {

/// The base of everything that a `Weak` or a `Callback` can refer to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// Expires when this object is destroyed.
    std::weak_ptr<const void> Lifetime() const;

protected:
    ~Tracked() = default;

private:
    mutable std::shared_ptr<const void> m_token;
};

/// A pointer that turns null when its object is destroyed. Use it for whatever you neither own nor are owned by.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : m_object(object) {
        if (object) m_lifetime = object->Lifetime();
    }

    T* Get() const { return m_lifetime.expired() ? nullptr : m_object; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* m_object = nullptr;
    std::weak_ptr<const void> m_lifetime;
};

}  // namespace solvarra
