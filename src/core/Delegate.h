// Callback lists: calling one runs each (target, member function) entry in turn. Equality looks at the
// target and the function only, so a callback built again from the same pair removes the first one. Entries
// aimed at a scene object or component that has been destroyed are passed over. A list never changes in
// place: adding or removing builds a new one, so a call already running keeps the list it began with.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object/Object.h"

namespace lumatrek {

namespace detail {
// Lambdas and other callables each get an identity of their own.
uintptr_t NextCallableIdentity();
}  // namespace detail

template <class... Args>
class Delegate {
public:
    Delegate() = default;

    // Any callable, equal only to its own copies.
    template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, Delegate> && std::invocable<F&, Args...>)
        Delegate(F&& callable)  // NOLINT(google-explicit-constructor): lets callers pass lambdas directly
        : entries(
              std::make_shared<const List>(List{Entry{nullptr,
                                                      detail::NextCallableIdentity(),
                                                      std::function<void(Args...)>(std::forward<F>(callable)),
                                                      {},
                                                      false}})) {}

    // A member operation bound to its target.
    template <auto Method, class Target>
    [[nodiscard]] static Delegate Of(Target* target) {
        Entry entry{target,
                    reinterpret_cast<uintptr_t>(&tag<Method, Target>),
                    [target](Args... args) { (target->*Method)(args...); },
                    {},
                    false};
        if constexpr (std::is_base_of_v<engine::Object, Target>) {
            entry.life = target->weak_from_this();
            entry.guarded = !entry.life.expired();
        }
        return Delegate(std::make_shared<const List>(List{std::move(entry)}));
    }

    [[nodiscard]] bool IsEmpty() const { return !entries || entries->empty(); }
    explicit operator bool() const { return !IsEmpty(); }
    [[nodiscard]] size_t Count() const { return entries ? entries->size() : 0; }

    void operator()(Args... args) const {
        const std::shared_ptr<const List> snapshot = entries;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) {
            if (entry.guarded) {
                const std::shared_ptr<engine::Object> target = entry.life.lock();
                if (!target || target->IsDestroyed()) continue;
            }
            entry.call(args...);
        }
    }

    // This list followed by the other's.
    [[nodiscard]] Delegate Combined(const Delegate& other) const {
        if (other.IsEmpty()) return *this;
        if (IsEmpty()) return other;
        List joined = *entries;
        joined.insert(joined.end(), other.entries->begin(), other.entries->end());
        return Delegate(std::make_shared<const List>(std::move(joined)));
    }
    // This list without the last occurrence of the other's list; unchanged when it does not occur.
    [[nodiscard]] Delegate Without(const Delegate& other) const {
        if (IsEmpty() || other.IsEmpty() || other.Count() > Count()) return *this;
        const List& own = *entries;
        const List& removed = *other.entries;
        for (size_t start = own.size() - removed.size() + 1; start-- > 0;) {
            if (!std::equal(removed.begin(), removed.end(), own.begin() + static_cast<std::ptrdiff_t>(start),
                            [](const Entry& a, const Entry& b) { return a.SameAs(b); })) {
                continue;
            }
            List rest;
            rest.reserve(own.size() - removed.size());
            rest.insert(rest.end(), own.begin(), own.begin() + static_cast<std::ptrdiff_t>(start));
            rest.insert(rest.end(), own.begin() + static_cast<std::ptrdiff_t>(start + removed.size()),
                        own.end());
            return rest.empty() ? Delegate() : Delegate(std::make_shared<const List>(std::move(rest)));
        }
        return *this;
    }
    Delegate& operator+=(const Delegate& other) { return *this = Combined(other); }
    Delegate& operator-=(const Delegate& other) { return *this = Without(other); }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a.Count() != b.Count()) return false;
        if (a.IsEmpty()) return true;
        return std::equal(a.entries->begin(), a.entries->end(), b.entries->begin(),
                          [](const Entry& x, const Entry& y) { return x.SameAs(y); });
    }

private:
    struct Entry {
        const void* target;
        uintptr_t operation;
        std::function<void(Args...)> call;
        std::weak_ptr<engine::Object> life;
        bool guarded;
        [[nodiscard]] bool SameAs(const Entry& other) const {
            return target == other.target && operation == other.operation;
        }
    };
    using List = std::vector<Entry>;

    // One distinct address per (operation, target type): the identity of a member operation.
    template <auto Method, class Target>
    static constexpr char tag = 0;

    explicit Delegate(std::shared_ptr<const List> list) : entries(std::move(list)) {}

    std::shared_ptr<const List> entries;
};

}  // namespace lumatrek
