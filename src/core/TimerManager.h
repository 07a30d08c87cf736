// Keeps the live timers and steps them from the frame dispatcher. A timer added while the timers are being
// stepped waits for the next tick.
#pragma once

#include <memory>
#include <vector>

#include "src/core/Singleton.h"
#include "src/core/Timer.h"

namespace lumatrek {

class TimerManager final : public Singleton<TimerManager> {
public:
    void RegisterTimer(const std::shared_ptr<Timer>& timer);
    void CancelAllTimers();
    void PauseAllTimers();
    void ResumeAllTimers();
    void Dispose() override;

    [[nodiscard]] size_t Count() const { return timerList.size() + addTimerList.size(); }
    // The frame step, registered with the frame dispatcher by Init.
    void OnUpdaten();

protected:
    void Init() override;

private:
    friend class Singleton<TimerManager>;
    TimerManager() = default;

    std::vector<std::shared_ptr<Timer>> timerList;
    std::vector<std::shared_ptr<Timer>> addTimerList;
};

}  // namespace lumatrek
