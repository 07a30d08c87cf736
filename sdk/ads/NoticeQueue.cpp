/*
 * Keeps posted notices unsorted; each round splits off the due ones, sorts them and runs them.
 */
#include "sdk/ads/NoticeQueue.h"

#include <algorithm>

namespace sdk::ads {

void NoticeQueue::Post(float due, Notice notice) {
    entries.push_back({due, nextOrder++, std::move(notice)});
}

void NoticeQueue::DeliverDue(float now) {
    const auto notDue = std::stable_partition(entries.begin(), entries.end(),
                                              [now](const Entry& entry) { return entry.due <= now; });
    // Taken out of entries before any notice runs, since a notice may call Post, which can
    // reallocate that vector.
    std::vector<Entry> round(std::make_move_iterator(entries.begin()), std::make_move_iterator(notDue));
    entries.erase(entries.begin(), notDue);
    std::sort(round.begin(), round.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (const Entry& entry : round) entry.notice();
}

}  // namespace sdk::ads
