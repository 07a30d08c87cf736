// The music analyser as a component: analyses a clip over a few frame ticks and then calls its
// completion action, after which the onsets and beats of the clip are available.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "src/core/CallBack.h"
#include "src/tools/MusicAnalysis.h"
#include "src/tools/SongAnalyser.h"

namespace lumatrek {

class MusicAnalyzerManager final : public engine::Component {
public:
    MusicAnalyzerManager() : engine::Component(engine::FrameHook::Frame) {}
    static constexpr std::string_view typeName = "MusicAnalyzerManager";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }

    // Called once per analysed clip, when its analysis is done or has failed.
    void SetCompletion(const CallBack& callBack) { completion = callBack; }
    // Analyses the first `initialLength` seconds of `clip` at once and the rest over the next frame ticks
    // (setting "analyzer.secondsPerFrame" seconds of audio each). Replaces an analysis in progress.
    void Analyze(std::shared_ptr<const engine::AudioClip> clip, float initialLength);

    [[nodiscard]] bool IsAnalysing() const { return analyser != nullptr; }
    // 0..1 of the current clip; 1 when idle.
    [[nodiscard]] float Progress() const { return analyser ? analyser->Progress() : 1.0f; }
    // The last finished analysis; nullptr while analysing or after a failure (see Error).
    [[nodiscard]] std::shared_ptr<MusicAnalysis> Analysis() const { return analysis; }
    [[nodiscard]] const std::string& Error() const { return error; }

protected:
    void OnFrame() override;

private:
    void Continue(double seconds);

    CallBack completion;
    std::unique_ptr<SongAnalyser> analyser;
    std::shared_ptr<MusicAnalysis> analysis;
    std::string error;
    double secondsPerFrame = 10.0;
};

}  // namespace lumatrek
