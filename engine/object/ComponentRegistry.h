// Component types by name, so that templates can name the components they carry.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/object/Component.h"

namespace engine {

class ComponentRegistry {
public:
    using Factory = std::function<std::shared_ptr<Component>()>;

    template <class T>
    void Register() {
        Register(std::string(T::typeName), [] { return std::make_shared<T>(); });
    }
    void Register(std::string name, Factory factory) { factories[std::move(name)] = std::move(factory); }
    // A new component of the named type, or nullptr when the name is unknown.
    [[nodiscard]] std::shared_ptr<Component> Create(std::string_view name) const;
    [[nodiscard]] bool Knows(std::string_view name) const { return factories.find(name) != factories.end(); }
    // The maker of the named type, nullptr when unknown; it stays valid while the registry lives.
    [[nodiscard]] const Factory* Find(std::string_view name) const {
        const auto found = factories.find(name);
        return found != factories.end() ? &found->second : nullptr;
    }

private:
    std::map<std::string, Factory, std::less<>> factories;
};

}  // namespace engine
