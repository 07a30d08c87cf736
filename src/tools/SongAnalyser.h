// One pass of aubio over a decoded clip: the clip is mixed to mono, brought down to the detectors' rates,
// and fed hop by hop to an onset detector and a beat tracker. The pass can be split into slices (a few
// seconds of audio per frame tick).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "src/tools/AnalyserOptions.h"
#include "src/tools/MusicAnalysis.h"

namespace lumatrek {

class SongAnalyser {
public:
    // A bad option (unknown onset method, sizes aubio refuses) shows in Error() and the pass is done at once.
    SongAnalyser(std::shared_ptr<const engine::AudioClip> clip, const AnalyserOptions& options);
    ~SongAnalyser();
    SongAnalyser(const SongAnalyser&) = delete;
    SongAnalyser& operator=(const SongAnalyser&) = delete;

    // Analyses up to `seconds` more of the clip; returns IsDone().
    bool Advance(double seconds);
    void AdvanceToEnd();
    [[nodiscard]] bool IsDone() const { return done; }
    [[nodiscard]] const std::string& Error() const { return error; }
    // 0..1 of the clip analysed.
    [[nodiscard]] float Progress() const;
    // The onsets (strengths scaled over the whole song) and beats; call once the pass is done.
    [[nodiscard]] MusicAnalysis TakeResult();

private:
    struct Aubio;

    void ProcessHop();
    void Finish();

    std::shared_ptr<const engine::AudioClip> clip;
    AnalyserOptions options;
    std::unique_ptr<Aubio> aubio;
    size_t frameCount = 0;
    size_t nextFrame = 0;
    // Song frames per onset hop, and onset hops per beat tracker step.
    size_t songHop = 0;
    int hopsInTempoBuffer = 0;
    // One onset hop of the song mixed to mono, at the song's rate.
    std::vector<float> mono;
    // Onset function values of the latest hops: an onset is reported a few hops after its peak.
    std::vector<float> recentDescriptors;
    size_t recentIndex = 0;
    MusicAnalysis result;
    std::string error;
    bool done = false;
};

}  // namespace lumatrek
