// Base of the adverts that cover the whole screen for a while (splash and videos): a countdown, a close
// control and a clickable body. How long it runs and how it ends come from the simulation settings read
// when it is shown; a click on the close control ends it early.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/Text.h"
#include "sdk/ads/Advert.h"
#include "sdk/ads/Simulation.h"

namespace sdk::ads {

enum class Ending { Watched, ClosedEarly, Failed };

// What a video's listener hears for an ending, in order; `watched` adds what a full watch brings.
template <class Listener, class Watched>
void TellVideoEnding(Listener& listener, Ending ending, Watched watched) {
    switch (ending) {
        case Ending::Watched:
            listener.HandleCompleted();
            watched(listener);
            break;
        case Ending::ClosedEarly:
            listener.HandleSkipped();
            break;
        case Ending::Failed:
            listener.HandleVideoError();
            break;
    }
    listener.HandleClosed();
}

class TimedAdvert : public Advert {
public:
    // Puts the overlay up; an advert already shown or disposed stays as it is (logged).
    void Show();

protected:
    struct Script {
        float seconds = 0.0f;
        // Ends by itself before the countdown is over, at this many seconds.
        std::optional<float> closeAt;
        bool fails = false;
    };
    struct Texts {
        std::string title;
        std::string body;
        std::string close;
    };

    using Advert::Advert;

    // A video runs for the video seconds and ends as the simulated outcome says.
    [[nodiscard]] static Script VideoScript(const Simulation& simulation);
    [[nodiscard]] virtual Script ScriptFor(const Simulation& simulation) const = 0;
    [[nodiscard]] virtual Texts OverlayTexts(const AdsHost& host) const = 0;
    // Post the notices of each moment (see Notify).
    virtual void ReportShown() = 0;
    virtual void ReportClicked() = 0;
    virtual void ReportEnding(Ending ending) = 0;

private:
    void OnAdvance(float elapsed) override;
    void Finish(Ending ending);

    Script script;
    bool closeClicked = false;
    engine::Handle<engine::Text> countdown;
};

}  // namespace sdk::ads
