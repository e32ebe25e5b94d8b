#pragma once

#include <type_traits>
#include <utility>

#include "engine/core/Weak.h"

namespace solvarra {

/// Something to call later on behalf of an owner. It is dropped once the owner is gone, and may safely be replaced or
/// cleared while it runs. Copies are cheap and allocate nothing.
///
///     m_fade->PlayAppearAnimation({this, &Door::OnOpened});
///     m_fade->PlayAppearAnimation({this, [this, seat] { Serve(seat); }});
template <class... Arguments>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// `function` is a member function of the owner, or anything else that can be called.
    template <class Owner, class Function>
    Callback(Owner* owner, Function function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            Adopt(owner, [owner, function](Arguments... arguments) { (owner->*function)(arguments...); });
        } else {
            Adopt(owner, std::move(function));
        }
    }

    explicit operator bool() const { return m_body && !m_body->owner.expired(); }

    /// Calls it and keeps it. An empty callback does nothing.
    void operator()(Arguments... arguments) const {
        if (!*this) return;
        const Callback running = *this;
        running.m_body->Call(arguments...);
    }

    /// Takes it out, then calls it, so that whatever it stores in its own place is kept.
    void RunOnce(Arguments... arguments) { std::exchange(*this, nullptr)(arguments...); }

private:
    struct Body {
        std::weak_ptr<const void> owner;

        virtual ~Body() = default;
        virtual void Call(Arguments... arguments) = 0;
    };

    template <class Function>
    struct BodyOf final : Body {
        Function function;

        explicit BodyOf(Function&& given) : function(std::move(given)) {}
        void Call(Arguments... arguments) override { function(arguments...); }
    };

    // make_shared would save a small allocation, but have the compiler write a control block for each of
    // the game's thousand lambdas.
    template <class Function>
    void Adopt(const Tracked* owner, Function function) {
        m_body = std::shared_ptr<Body>(static_cast<Body*>(new BodyOf<Function>(std::move(function))));
        m_body->owner = owner->Lifetime();
    }

    std::shared_ptr<Body> m_body;
};

using Action = Callback<>;

}  // namespace solvarra
