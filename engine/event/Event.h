// A multicast event: listeners by id, called in the order they were added.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) {
        listeners.push_back({nextId, std::move(listener)});
        return nextId++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners, [id](const Entry& entry) { return entry.id == id; });
    }
    void RemoveAllListeners() { listeners.clear(); }
    [[nodiscard]] size_t ListenerCount() const { return listeners.size(); }

    // Walks a copy, so a listener may add or remove listeners (even all of them) while it runs.
    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = listeners;
        for (const Entry& entry : snapshot) entry.listener(args...);
    }

private:
    struct Entry {
        int id = 0;
        Listener listener;
    };
    std::vector<Entry> listeners;
    int nextId = 1;
};

}  // namespace engine
