// Notices waiting for their time: each is due at a moment of real time and is delivered by the first round
// that reaches it, earliest first and in posting order among equals. A notice posted while a round delivers
// waits for the next round, so no notice ever runs inside the call that posted it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace sdk::ads {

class NoticeQueue {
public:
    using Notice = std::function<void()>;

    void Post(float due, Notice notice);
    void DeliverDue(float now);
    [[nodiscard]] size_t Pending() const { return entries.size(); }

private:
    struct Entry {
        float due = 0.0f;
        uint64_t order = 0;
        Notice notice;
    };
    std::vector<Entry> entries;
    uint64_t nextOrder = 0;
};

}  // namespace sdk::ads
