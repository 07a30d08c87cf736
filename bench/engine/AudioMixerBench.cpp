// Cost of mixing 8 playing sources (clips at 44.1 and 22.05 kHz resampled to 48 kHz, half of them at
// pitch 1.5) for 10 ms of output, the buffer a sound card's thread asks for.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace {

std::shared_ptr<engine::AudioClip> Tone(int seconds, int rate, int channels) {
    std::vector<float> samples(static_cast<size_t>(seconds * rate * channels));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.3f * std::sin(0.01f * static_cast<float>(i));
    return std::make_shared<engine::AudioClip>("tone", std::move(samples), channels, rate);
}

void AudioMixerRender10ms(benchmark::State& state) {
    engine::AudioMixer mixer(48000);
    const auto music = Tone(30, 44100, 2);
    const auto effect = Tone(1, 22050, 1);
    std::vector<std::shared_ptr<engine::AudioVoice>> voices;
    for (int i = 0; i < 8; ++i) {
        auto voice = std::make_shared<engine::AudioVoice>();
        // Every source loops, so all eight sound however long the benchmark runs.
        voice->Apply({0.5f, i % 2 == 0 ? 1.0f : 1.5f, true, false});
        voice->SetClip(i < 4 ? music : effect);
        voice->Play();
        mixer.Add(voice);
        voices.push_back(std::move(voice));
    }
    std::vector<float> buffer(480 * engine::AudioMixer::outputChannels);
    for (auto _ : state) {
        mixer.Render(buffer);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 480);
}

}  // namespace

BENCHMARK(AudioMixerRender10ms)->Unit(benchmark::kMicrosecond);
