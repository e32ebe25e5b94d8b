#pragma once

#include <cassert>

#include "engine/core/Weak.h"

namespace solvarra {

/// A class with one instance at a time, which anyone can reach. It is made and destroyed like any other object, by
/// whoever owns it, so that every test can have a fresh one.
template <class T>
class Singleton : public Tracked {
public:
    static T& Instance() {
        assert(s_instance);
        return static_cast<T&>(*s_instance);
    }
    static bool Exists() { return s_instance != nullptr; }

protected:
    Singleton() {
        assert(!s_instance);
        s_instance = this;
    }
    ~Singleton() { s_instance = nullptr; }

private:
    static inline Singleton* s_instance = nullptr;
};

}  // namespace solvarra
