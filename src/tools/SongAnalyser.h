// One pass over a decoded clip: the clip is mixed to mono and cut into overlapping frames; FFTW gives each
// frame's spectrum, summed into mel bands. How much the bands rise from frame to frame (on a log scale)
// marks the onsets, and the same rises give the tempo and the beats. The pass can be split into slices (a
// few seconds of audio per frame tick).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/Result.h"
#include "engine/audio/AudioClip.h"
#include "src/tools/AnalyserOptions.h"
#include "src/tools/MelBands.h"
#include "src/tools/MusicAnalysis.h"
#include "src/tools/Spectrum.h"

namespace lumatrek {

class SongAnalyser {
public:
    // Options that cannot run (AnalyserOptions::Problem) end the pass at once with the failure as its result.
    SongAnalyser(std::shared_ptr<const engine::AudioClip> clip, const AnalyserOptions& options);
    ~SongAnalyser();
    SongAnalyser(const SongAnalyser&) = delete;
    SongAnalyser& operator=(const SongAnalyser&) = delete;

    // Analyses up to `seconds` more of the clip; returns IsDone().
    bool Advance(double seconds);
    void AdvanceToEnd();
    [[nodiscard]] bool IsDone() const { return done; }
    // 0..1 of the clip analysed.
    [[nodiscard]] float Progress() const;
    // The onsets (strengths scaled over the whole song) and the beats of the song's tempo, or why the clip
    // could not be analysed; call once the pass is done.
    [[nodiscard]] engine::Result<MusicAnalysis> TakeResult();

private:
    void ProcessHop();
    void PickOnsets();
    void Finish();

    std::shared_ptr<const engine::AudioClip> clip;
    AnalyserOptions options;
    std::unique_ptr<Spectrum> spectrum;
    std::vector<MelBand> bands;
    std::vector<float> energies;
    size_t hop = 0;
    float magnitudeScale = 1.0f;
    size_t frameCount = 0;
    size_t nextFrame = 0;
    double hopSeconds = 0.0;
    // The latest window of the song mixed to mono.
    std::vector<float> window;
    // The current frame's log band energies.
    std::vector<float> levels;
    // Of the latest recentHops + 1 frames, each band's log energy or its neighbours', whichever is higher,
    // oldest first in ring order.
    std::vector<std::vector<float>> history;
    size_t historyIndex = 0;
    // How far back a rise looks: the larger of riseLagHops and recentMs in hops.
    size_t recentHops = 0;
    // Per band, the level the current frame's rise is measured against (scratch for ProcessHop).
    std::vector<float> reference;
    // The summed band rise of every frame so far.
    std::vector<float> rises;
    MusicAnalysis result;
    std::string error;
    bool done = false;
};

}  // namespace lumatrek
