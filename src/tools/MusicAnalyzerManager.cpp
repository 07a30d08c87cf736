/*
 * One SongAnalyser is driven in slices, first by Analyze and then by each frame tick, until it
 * reports that it is done. Its result or error is stored before the completion action runs.
 */
#include "src/tools/MusicAnalyzerManager.h"

#include "engine/Engine.h"

namespace lumatrek {

void MusicAnalyzerManager::Analyze(std::shared_ptr<const engine::AudioClip> clip, float initialLength) {
    const engine::Settings& settings = engine::Engine::Current().GetSettings();
    secondsPerFrame = settings.GetFloat("analyzer.secondsPerFrame", 10.0f);
    analysis.reset();
    error.clear();
    analyser = std::make_unique<SongAnalyser>(std::move(clip), AnalyserOptions::FromSettings(settings));
    Continue(initialLength);
}

void MusicAnalyzerManager::OnFrame() {
    if (analyser) Continue(secondsPerFrame);
}

void MusicAnalyzerManager::Continue(double seconds) {
    if (!analyser->Advance(seconds)) return;
    engine::Result<MusicAnalysis> result = analyser->TakeResult();
    if (result)
        analysis = std::make_shared<MusicAnalysis>(std::move(result).Value());
    else
        error = result.Error();
    // Dropped before the action runs, so that the action sees an idle component and an analysis it
    // starts is not destroyed here.
    analyser.reset();
    // A copy: the action may start the next analysis, which replaces the stored one.
    const CallBack done = completion;
    done();
}

}  // namespace lumatrek
