#include "src/tools/AnalyserOptions.h"

#include "engine/settings/Settings.h"

namespace lumatrek {

AnalyserOptions AnalyserOptions::FromSettings(const engine::Settings& settings) {
    const AnalyserOptions defaults;
    AnalyserOptions options;
    options.onsetMethod = settings.GetString("analyzer.onsetMethod", defaults.onsetMethod);
    options.onsetThreshold = settings.GetFloat("analyzer.onsetThreshold", defaults.onsetThreshold);
    options.minInterOnsetMs = settings.GetFloat("analyzer.minInterOnsetMs", defaults.minInterOnsetMs);
    options.silenceDb = settings.GetFloat("analyzer.silenceDb", defaults.silenceDb);
    options.onsetDecimation = settings.GetInt("analyzer.onsetDecimation", defaults.onsetDecimation);
    options.windowSize = settings.GetInt("analyzer.windowSize", defaults.windowSize);
    options.hopSize = settings.GetInt("analyzer.hopSize", defaults.hopSize);
    options.tempoDecimation = settings.GetInt("analyzer.tempoDecimation", defaults.tempoDecimation);
    options.tempoHopFactor = settings.GetInt("analyzer.tempoHopFactor", defaults.tempoHopFactor);
    options.tempoWindowSize = settings.GetInt("analyzer.tempoWindowSize", defaults.tempoWindowSize);
    return options;
}

}  // namespace lumatrek
