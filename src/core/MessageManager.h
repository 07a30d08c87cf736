// Publish and subscribe by message name. A broadcast carries up to three typed values and reaches, right
// away and in the order they subscribed, the listeners whose argument types match exactly. Mistakes are
// logged rather than thrown.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "src/core/BusMessages.h"
#include "src/core/Delegate.h"
#include "src/core/GameRoot.h"

namespace lumatrek {

class MessageManager {
    template <class T>
    struct IsCallBack : std::false_type {};
    template <class... Args>
    struct IsCallBack<Delegate<Args...>> : std::true_type {};

public:
    template <class... Args>
    requires(sizeof...(Args) <= 3) using CallBack = Delegate<Args...>;

    template <class... Args>
    static void AddListener(std::string_view messageName, const CallBack<Args...>& callBack) {
        const auto slot = Messages().try_emplace(std::string(messageName)).first;
        if (!slot->second.IsEmpty() && !slot->second.Holds<Args...>()) {
            LogError("the messageName is exist", messageName);
            return;
        }
        const CallBack<Args...> combined = slot->second.Get<Args...>().Combined(callBack);
        if (combined.IsEmpty()) {
            Messages().erase(slot);
            return;
        }
        slot->second.Replace<Args...>(combined);
    }

    // A lambda or other callable, with the argument types given: AddListener<float>(name, [](float) {}).
    template <class... Args, class F>
    requires(!IsCallBack<std::remove_cvref_t<F>>::value) static void AddListener(std::string_view messageName,
                                                                                 F&& callable) {
        AddListener<Args...>(messageName, CallBack<Args...>(std::forward<F>(callable)));
    }

    template <class... Args>
    static void RemoveListener(std::string_view messageName, const CallBack<Args...>& callBack) {
        const auto slot = Messages().find(messageName);
        if (slot == Messages().end()) {
            if constexpr (sizeof...(Args) <= 1) {
                LogError("the message name is not exist", messageName);
            } else if constexpr (sizeof...(Args) == 2) {
                LogError("the message name is not exist ", messageName);
            }
            return;
        }
        if (!slot->second.Holds<Args...>()) return;
        const CallBack<Args...> rest = slot->second.Get<Args...>().Without(callBack);
        if (rest.IsEmpty()) {
            Messages().erase(slot);
        } else {
            slot->second.Replace<Args...>(rest);
        }
    }

    template <class... Args, class F>
    requires(!IsCallBack<std::remove_cvref_t<F>>::value) static void RemoveListener(
        std::string_view messageName, F&& callable) {
        RemoveListener<Args...>(messageName, CallBack<Args...>(std::forward<F>(callable)));
    }

    // The argument types are given explicitly (BroadMessage<float>("OnHandleProgress", 0.5f)): the
    // signature must match the subscribers' exactly, so it is never guessed from the arguments.
    template <class... Args>
    static void BroadMessage(std::string_view messageName, std::type_identity_t<Args>... args) {
        const auto slot = Messages().find(messageName);
        if (slot == Messages().end()) {
            LogError("the message name is not exist", messageName);
            return;
        }
        if (!slot->second.Holds<Args...>()) {
            LogError("the call Back is null, the callBack type is not same", messageName);
            return;
        }
        // A copy of the list: subscriptions made during the broadcast reach only later ones.
        const CallBack<Args...> callBack = slot->second.Get<Args...>();
        callBack(args...);
    }

    // As BroadMessage, but a name nobody has subscribed to yet is passed over in silence: the panels that
    // listen may not have been made yet.
    template <class... Args>
    static void BroadMessageIfHeard(std::string_view messageName, std::type_identity_t<Args>... args) {
        if (IsExist(messageName)) BroadMessage<Args...>(messageName, args...);
    }

    // The same, by a named message of the bus.
    template <class... Args>
    static void AddListener(const BusMessage<Args...>& message,
                            const std::type_identity_t<CallBack<Args...>>& callBack) {
        AddListener<Args...>(message.name, callBack);
    }
    template <class... Args>
    static void RemoveListener(const BusMessage<Args...>& message,
                               const std::type_identity_t<CallBack<Args...>>& callBack) {
        RemoveListener<Args...>(message.name, callBack);
    }
    template <class... Args>
    static void BroadMessage(const BusMessage<Args...>& message, std::type_identity_t<Args>... args) {
        BroadMessage<Args...>(message.name, args...);
    }
    template <class... Args>
    static void BroadMessageIfHeard(const BusMessage<Args...>& message, std::type_identity_t<Args>... args) {
        BroadMessageIfHeard<Args...>(message.name, args...);
    }

    [[nodiscard]] static bool IsExist(std::string_view messageName) {
        return Messages().find(messageName) != Messages().end();
    }
    static void ClearAllMessage() { Messages().clear(); }

private:
    // One name's callback, of whichever exact type was subscribed first.
    class Slot {
    public:
        [[nodiscard]] bool IsEmpty() const { return !value; }
        template <class... Args>
        [[nodiscard]] bool Holds() const {
            return type != nullptr && *type == typeid(CallBack<Args...>);
        }
        template <class... Args>
        [[nodiscard]] CallBack<Args...> Get() const {
            return value ? *static_cast<const CallBack<Args...>*>(value.get()) : CallBack<Args...>();
        }
        template <class... Args>
        void Replace(const CallBack<Args...>& callBack) {
            value = std::make_shared<CallBack<Args...>>(callBack);
            type = &typeid(CallBack<Args...>);
        }

    private:
        std::shared_ptr<const void> value;
        const std::type_info* type = nullptr;
    };
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };

    static void LogError(std::string_view text, std::string_view messageName);

    using MessageDic = std::unordered_map<std::string, Slot, NameHash, std::equal_to<>>;
    // The subscriptions belong to the game root.
    [[nodiscard]] static MessageDic& Messages() { return GameRoot::Current().Slot<MessageDic>(); }
};

}  // namespace lumatrek
