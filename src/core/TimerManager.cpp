/*
 * Steps timers in two stages, so that callbacks can add timers during a tick. New ones wait in
 * addTimerList until a tick moves them to timerList, steps the whole list and then removes those
 * that are done.
 */
#include "src/core/TimerManager.h"

#include "src/core/MonoUpdateManager.h"

namespace lumatrek {

void TimerManager::Init() {
    Singleton::Init();
    timerList.clear();
    addTimerList.clear();
    MonoUpdateManager::RegisterUpdate(CallBack::Of<&TimerManager::OnUpdaten>(this));
}

void TimerManager::RegisterTimer(const std::shared_ptr<Timer>& timer) {
    addTimerList.push_back(timer);
}

void TimerManager::CancelAllTimers() {
    // Only marks the timers; the next tick takes them off the list.
    for (const std::shared_ptr<Timer>& timer : timerList) timer->Cancel();
}

void TimerManager::PauseAllTimers() {
    for (const std::shared_ptr<Timer>& timer : timerList) timer->Pause();
}

void TimerManager::ResumeAllTimers() {
    for (const std::shared_ptr<Timer>& timer : timerList) timer->Resume();
}

void TimerManager::Dispose() {
    // The frame subscription made in Init stays, so timers registered later are still stepped.
    timerList.clear();
    addTimerList.clear();
}

void TimerManager::OnUpdaten() {
    if (timerList.empty() && addTimerList.empty()) return;
    if (!addTimerList.empty()) {
        timerList.insert(timerList.end(), addTimerList.begin(), addTimerList.end());
        addTimerList.clear();
    }
    // Callbacks may register timers (they land in addTimerList) but never touch timerList itself.
    const std::vector<std::shared_ptr<Timer>> current = timerList;
    // The copy shares ownership, which keeps each timer alive while its callbacks run.
    for (const std::shared_ptr<Timer>& timer : current) timer->Update();
    // Walking backwards means an erase shifts only entries already checked.
    for (size_t i = timerList.size(); i-- > 0;) {
        if (!timerList[i]->IsDone()) continue;
        timerList[i]->Dispose();
        timerList.erase(timerList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace lumatrek
