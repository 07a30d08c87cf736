/*
 * Scores the song analyser against files of known onsets and tempo, and sets a peer detector's
 * results beside it. EvaluateSongs finds the songs and has MeasureSong turn each into a
 * SongReport. Only when the reports are complete can the peer's best setting be chosen, so
 * printing is a second pass over them: SongLine for each song, while Add collects the Totals that
 * TotalsLine prints at the end. A song that fails is reported and left out of the figures, and the
 * run goes on with the next one.
 */
#include "app/lumatrek-analyze/Evaluation.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/lumatrek-analyze/AubioTools.h"
#include "app/lumatrek-analyze/LoudStretch.h"
#include "engine/audio/Mp3Decoder.h"
#include "engine/storage/AtomicFile.h"
#include "src/services/AddedSongJob.h"
#include "src/tools/OnsetEvaluation.h"
#include "src/tools/SongAnalyser.h"

namespace lumatrek {

namespace {

// A detected tempo within this share of the true one reads the right tempo (not a multiple of it).
constexpr double kTempoTolerance = 0.04;
// Notes this hard or harder are the loud ones a level must not miss.
constexpr int kLoudVelocity = 100;
constexpr const char* kPeerPrefix = ".peer-";
constexpr const char* kOnsetsSuffix = ".onsets.csv";
constexpr const char* kDefaultPeer = "default";

// What MeasureSong finds out about one song. An empty optional means the figure is not known, and
// it is printed as a dash.
struct SongReport {
    std::string name;
    // The folders the song lies in below the song folder, each a group of its own in the totals.
    std::vector<std::string> groups;
    int detected = 0;
    OnsetScore ours;
    // matched and truth of the loud true onsets only.
    OnsetScore oursLoud;
    // Scores by the LABEL part of the peer's file names; both maps get the same labels.
    std::map<std::string, OnsetScore> peer;
    std::map<std::string, OnsetScore> peerLoud;
    std::optional<double> trueBpm;
    std::optional<double> ourBpm;
    std::optional<double> peerBpm;
    std::string level;
    double loudStretch = 0.0;
    double ourSeconds = 0.0;
    std::optional<double> peerSeconds;
};

// Sums over a group of songs. Rates are worked out from the summed scores, not averaged from the
// songs' own rates, so a song with many onsets weighs more than one with few.
struct Totals {
    int songs = 0;
    OnsetScore ours;
    OnsetScore oursLoud;
    std::map<std::string, OnsetScore> peer;
    std::map<std::string, OnsetScore> peerLoud;
    int tempoKnown = 0;
    int tempoRight = 0;
    int peerTempoRight = 0;
    int atLeastPeer = 0;
    double longestStretch = 0.0;
    double ourSeconds = 0.0;
    double peerSeconds = 0.0;
};

// The format must take exactly one double. A missing value becomes "-", which is why the columns
// using this are printed as strings.
std::string Number(const std::optional<double>& value, const char* format) {
    if (!value) return "-";
    char text[32];
    std::snprintf(text, sizeof text, format, *value);
    return text;
}

// With a true tempo of 120, a detected 124 is off by 0.033 and right, while 60 is off by 0.5 and
// wrong. If either tempo is missing the answer is false.
bool TempoRight(const std::optional<double>& truth, const std::optional<double>& detected) {
    return truth && detected && std::abs(*detected / *truth - 1.0) <= kTempoTolerance;
}

// Entry i of `matched` must belong to entry i of `truth`. Only the recall of the result has a
// meaning: a false detection has no velocity, so it cannot be sorted into loud or soft.
OnsetScore LoudScore(const std::vector<TrueOnset>& truth, const std::vector<bool>& matched) {
    OnsetScore score;
    for (size_t i = 0; i < truth.size(); ++i) {
        if (truth[i].velocity < kLoudVelocity) continue;
        ++score.truth;
        if (matched[i]) ++score.matched;
    }
    return score;
}

// The peer's beat times give its tempo: the median gap between beats.
std::optional<double> PeerTempo(const std::filesystem::path& beatsFile) {
    std::error_code ignored;
    if (!std::filesystem::exists(beatsFile, ignored)) return std::nullopt;
    const engine::Result<std::vector<double>> read = ReadOnsetTimes(beatsFile);
    // Three beats give two gaps, the least from which a tempo is taken.
    if (!read || read.Value().size() < 3) return std::nullopt;
    const std::vector<double>& beats = read.Value();
    std::vector<double> gaps;
    for (size_t i = 1; i < beats.size(); ++i) gaps.push_back(beats[i] - beats[i - 1]);
    // A median is hardly moved by a missed beat, as a mean would be. Beats at 0, 0.5, 1.0, 2.0 and
    // 2.5 have the gaps 0.5, 0.5, 1.0 and 0.5; the middle one is 0.5, which gives 120 bpm. For an
    // even number of gaps this takes the upper of the two middle ones.
    std::nth_element(gaps.begin(), gaps.begin() + static_cast<std::ptrdiff_t>(gaps.size() / 2), gaps.end());
    const double gap = gaps[gaps.size() / 2];
    return gap > 0.0 ? std::optional<double>(60.0 / gap) : std::nullopt;
}

// Every "<stem>.peer-LABEL.onsets.csv" beside the truth, by LABEL.
std::map<std::string, std::vector<double>> PeerOnsets(const std::filesystem::path& truthStem) {
    std::map<std::string, std::vector<double>> lists;
    const std::string prefix = truthStem.filename().string() + kPeerPrefix;
    std::error_code error;
    // With the error code, a missing folder gives an empty map instead of an exception: peer lists
    // are optional. A list that cannot be read is left out in the same way.
    for (const auto& entry : std::filesystem::directory_iterator(truthStem.parent_path(), error)) {
        const std::string file = entry.path().filename().string();
        if (!file.starts_with(prefix) || !file.ends_with(kOnsetsSuffix)) continue;
        if (engine::Result<std::vector<double>> times = ReadOnsetTimes(entry.path())) {
            std::sort(times.Value().begin(), times.Value().end());
            // Cuts the label out between prefix and suffix: "a.peer-0.3.onsets.csv" for the song
            // "a" gives "0.3". The prefix ends in a dash and the suffix has none, so the two
            // cannot overlap and the length cannot drop below zero.
            lists[file.substr(prefix.size(),
                              file.size() - prefix.size() - std::string(kOnsetsSuffix).size())] =
                std::move(times).Value();
        }
    }
    return lists;
}

std::vector<std::filesystem::path> SongsBelow(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> songs;
    std::error_code error;
    // Errors end the walk instead of throwing, and the songs found so far are kept.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // The comparison is case-sensitive, so a file ending in ".MP3" is not taken.
        if (it->is_regular_file() && it->path().extension() == ".mp3") songs.push_back(it->path());
    }
    // Directory order is unspecified; sorting gives the same report order on each run.
    std::sort(songs.begin(), songs.end());
    return songs;
}

// Adds one song to one set of totals. bestPeer must already be the choice made over all the
// reports, because atLeastPeer is counted against that setting.
void Add(Totals& totals, const SongReport& song, const std::string& bestPeer) {
    ++totals.songs;
    totals.ours += song.ours;
    totals.oursLoud += song.oursLoud;
    for (const auto& [label, score] : song.peer) totals.peer[label] += score;
    for (const auto& [label, score] : song.peerLoud) totals.peerLoud[label] += score;
    // Songs without a true tempo count neither as right nor as wrong; tempoKnown is the number the
    // two counts are out of.
    if (song.trueBpm) {
        ++totals.tempoKnown;
        if (TempoRight(song.trueBpm, song.ourBpm)) ++totals.tempoRight;
        if (TempoRight(song.trueBpm, song.peerBpm)) ++totals.peerTempoRight;
    }
    const auto best = song.peer.find(bestPeer);
    // A tie counts for us, and so does a song for which the peer has no list at its best setting.
    if (best == song.peer.end() || song.ours.FMeasure() >= best->second.FMeasure()) ++totals.atLeastPeer;
    totals.longestStretch = std::max(totals.longestStretch, song.loudStretch);
    totals.ourSeconds += song.ourSeconds;
    if (song.peerSeconds) totals.peerSeconds += *song.peerSeconds;
}

// One figure (F or recall) of the peer at setting `label`; nothing when it has no list at that setting.
std::optional<double> PeerFigure(const std::map<std::string, OnsetScore>& scores, const std::string& label,
                                 double (OnsetScore::*figure)() const) {
    // The figure is a pointer to a member function, so the same lookup serves F and recall. Using
    // find leaves the map as it is, where the index operator would add an empty score.
    const auto found = scores.find(label);
    return found == scores.end() ? std::nullopt : std::optional<double>((found->second.*figure)());
}

std::string SongLine(const SongReport& song, const std::string& bestPeer) {
    char line[512];
    // The strings made by Number last until the end of this whole statement, so their c_str
    // pointers hold during the call. The ratio is our time over the peer's: 0.5 s against 2 s
    // prints "0.25x", and less than 1 means ours was faster. The name comes last, so if the line
    // is too long for the buffer the name is cut and not the figures.
    std::snprintf(
        line, sizeof line, "%5d  %.3f %.3f %.3f %5s  %5s %5s  %6s %6s %6s  %-6s %5.1f  %6.3f %6s %5s  %s",
        song.detected, song.ours.FMeasure(), song.ours.Precision(), song.ours.Recall(),
        Number(song.oursLoud.truth > 0 ? std::optional(song.oursLoud.Recall()) : std::nullopt, "%.3f")
            .c_str(),
        Number(PeerFigure(song.peer, kDefaultPeer, &OnsetScore::FMeasure), "%.3f").c_str(),
        Number(PeerFigure(song.peer, bestPeer, &OnsetScore::FMeasure), "%.3f").c_str(),
        Number(song.trueBpm, "%.1f").c_str(), Number(song.ourBpm, "%.1f").c_str(),
        Number(song.peerBpm, "%.1f").c_str(), song.level.c_str(), song.loudStretch, song.ourSeconds,
        Number(song.peerSeconds, "%.3f").c_str(),
        Number(song.peerSeconds ? std::optional(song.ourSeconds / *song.peerSeconds) : std::nullopt, "%.2fx")
            .c_str(),
        song.name.c_str());
    return line;
}

// `timed` tells a peer time of zero apart from one never measured, which is printed as a dash.
std::string TotalsLine(const std::string& name, const Totals& totals, const std::string& bestPeer,
                       bool timed) {
    char line[640];
    std::snprintf(
        line, sizeof line,
        "%-16s %3d songs  F %.3f  P %.3f  R %.3f  loud R %5s | peer F %5s / best %5s, loud R %5s / "
        "%5s | ours >= best on %d | tempo right %d/%d (peer %d) | longest loud stretch without a "
        "block %.1f s | time %.2f s against %s s",
        name.c_str(), totals.songs, totals.ours.FMeasure(), totals.ours.Precision(), totals.ours.Recall(),
        Number(totals.oursLoud.truth > 0 ? std::optional(totals.oursLoud.Recall()) : std::nullopt, "%.3f")
            .c_str(),
        Number(PeerFigure(totals.peer, kDefaultPeer, &OnsetScore::FMeasure), "%.3f").c_str(),
        Number(PeerFigure(totals.peer, bestPeer, &OnsetScore::FMeasure), "%.3f").c_str(),
        Number(PeerFigure(totals.peerLoud, kDefaultPeer, &OnsetScore::Recall), "%.3f").c_str(),
        Number(PeerFigure(totals.peerLoud, bestPeer, &OnsetScore::Recall), "%.3f").c_str(),
        totals.atLeastPeer, totals.tempoRight, totals.tempoKnown, totals.peerTempoRight,
        totals.longestStretch, totals.ourSeconds, timed ? Number(totals.peerSeconds, "%.2f").c_str() : "-");
    return line;
}

// Measures one song; a failure says why it cannot be compared.
engine::Result<SongReport> MeasureSong(const std::filesystem::path& song,
                                       const std::filesystem::path& songFolder,
                                       const std::filesystem::path& groundTruthFolder,
                                       const AnalyserOptions& options, bool timePeer) {
    SongReport report;
    // The path below the song folder without its extension, such as "edm/fast/a" for
    // "edm/fast/a.mp3". It names the song and also locates its truth files. Its folders "edm" and
    // "fast" both become groups, while a song directly in the song folder has none.
    const std::filesystem::path relative = std::filesystem::relative(song, songFolder).replace_extension();
    report.name = relative.string();
    for (const auto& part : relative.parent_path()) report.groups.push_back(part.string());
    const std::filesystem::path truthStem = groundTruthFolder / relative;
    // The suffix is appended as text because replacing an extension would damage names with dots:
    // "a.b" has to become "a.b.onsets.csv", not "a.onsets.csv".
    const engine::Result<std::vector<TrueOnset>> readTruth =
        ReadTrueOnsets(truthStem.string() + kOnsetsSuffix);
    if (!readTruth) return engine::Failure(readTruth.Error());
    const std::vector<TrueOnset>& truth = readTruth.Value();
    const engine::Result<std::string> bytes = engine::ReadWholeFile(song);
    if (!bytes) return engine::Failure("cannot read " + song.string());
    const std::filesystem::path tempoFile = truthStem.string() + ".tempo";
    std::error_code ignored;
    // The tempo file is optional, but one that exists and cannot be read fails the song.
    if (std::filesystem::exists(tempoFile, ignored)) {
        const engine::Result<double> bpm = ReadTrueTempo(tempoFile);
        if (!bpm) return engine::Failure(bpm.Error());
        report.trueBpm = bpm.Value();
    }
    // Timed from the bytes in memory: decoding, onsets and beats, as one pass.
    const auto start = std::chrono::steady_clock::now();
    const engine::Result<engine::DecodedMp3> decodedMp3 =
        engine::Mp3Decoder::Decode(bytes.Value(), report.name);
    if (!decodedMp3) return engine::Failure(decodedMp3.Error());
    const engine::DecodedMp3& decoded = decodedMp3.Value();
    SongAnalyser analyser(decoded.clip, options);
    analyser.AdvanceToEnd();
    const engine::Result<MusicAnalysis> analysed = analyser.TakeResult();
    // The clock is read before the peer's tools run and before any scoring, so neither counts as
    // our time.
    report.ourSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!analysed) return engine::Failure(analysed.Error());
    const MusicAnalysis& analysis = analysed.Value();
    if (timePeer) report.peerSeconds = TimeAubioTools(song);

    // Built in the order of `truth`, because LoudScore pairs the match flags with the true onsets
    // by index.
    std::vector<double> trueTimes;
    for (const TrueOnset& onset : truth) trueTimes.push_back(onset.time);
    std::vector<double> detected;
    for (const OnsetInfo& onset : analysis.onsets) detected.push_back(onset.timestamp);
    report.detected = static_cast<int>(detected.size());
    report.ours = EvaluateOnsets(detected, trueTimes);
    report.oursLoud = LoudScore(truth, MatchedTruth(detected, trueTimes));
    for (const auto& [label, times] : PeerOnsets(truthStem)) {
        report.peer[label] = EvaluateOnsets(times, trueTimes);
        report.peerLoud[label] = LoudScore(truth, MatchedTruth(times, trueTimes));
    }
    // The tempo at the last beat stands for the whole song. Without beats it stays unknown.
    if (!analysis.beats.empty()) report.ourBpm = analysis.beats.back().bpm;
    report.peerBpm = PeerTempo(truthStem.string() + ".peer.beats.csv");
    const double seconds = decoded.clip->LengthSeconds();
    // The level follows from onsets per second: 360 onsets in 180 s are a density of 2.
    report.level = LevelOfDensity(static_cast<float>(detected.size() / seconds));
    report.loudStretch = LongestLoudStretchWithoutBlock(*decoded.clip, detected);
    return report;
}

}  // namespace

int EvaluateSongs(const std::filesystem::path& songFolder, const std::filesystem::path& groundTruthFolder,
                  const AnalyserOptions& options, bool timePeer, std::ostream& out, std::ostream& errors) {
    std::error_code ignored;
    // Checked once up front, so a wrong folder gives one message and not one for each song.
    if (!std::filesystem::is_directory(groundTruthFolder, ignored)) {
        errors << "the ground-truth folder does not exist: " << groundTruthFolder.string() << '\n';
        return 1;
    }
    const std::vector<std::filesystem::path> songs = SongsBelow(songFolder);
    if (songs.empty()) {
        errors << "no *.mp3 in " << songFolder.string() << '\n';
        return 1;
    }
    // A trial run on the first song shows whether the tools work at all; its time is thrown away.
    // If it fails, they are not started for the other songs, and the report says the pair was not
    // timed.
    const bool timed = timePeer && TimeAubioTools(songs.front()).has_value();
    int status = 0;
    std::vector<SongReport> reports;
    for (const std::filesystem::path& song : songs) {
        engine::Result<SongReport> report = MeasureSong(song, songFolder, groundTruthFolder, options, timed);
        if (!report) {
            errors << song.string() << ": " << report.Error() << '\n';
            status = 1;
            continue;
        }
        reports.push_back(std::move(report).Value());
    }
    if (reports.empty()) {
        errors << "no song could be compared with " << groundTruthFolder.string() << '\n';
        return 1;
    }
    // The peer's best setting is the one with the highest F over all the songs.
    std::map<std::string, OnsetScore> peerTotals;
    for (const SongReport& report : reports)
        for (const auto& [label, score] : report.peer) peerTotals[label] += score;
    std::string bestPeer = kDefaultPeer;
    // Labels come in sorted order and only a strictly higher F replaces the choice, so the default
    // wins its ties. If the default has 0.80 and "0.3" and "0.5" both have 0.85, "0.3" is kept.
    // Without a default list the first label is taken at once. The contains test has to come
    // first, since indexing a missing label would insert it into the map being walked.
    for (const auto& [label, score] : peerTotals)
        if (!peerTotals.contains(bestPeer) || score.FMeasure() > peerTotals[bestPeer].FMeasure())
            bestPeer = label;

    out << "onsets within +-" << kOnsetWindowSeconds * 1000.0 << " ms at threshold " << options.onsetThreshold
        << "; loud R: recall of notes of velocity " << kLoudVelocity << " and up; peer: "
        << (peerTotals.empty() ? "no onset lists"
                               : "onset lists at its defaults and at its best setting, " + bestPeer)
        << "; tempo true/ours/peer in bpm; stretch: longest loud stretch without a block, s; time of our "
           "pass "
           "(decode and analysis) against "
        << (timed ? "aubioonset + aubiotrack on the same file" : "the aubio pair: not timed") << '\n';
    out << "onsets F     P     R     loudR  peerF  best    tempo  ours   peer   level  stretch  ours    "
           "peer  ratio  song\n";
    Totals total;
    std::map<std::string, Totals> groups;
    for (const SongReport& report : reports) {
        out << SongLine(report, bestPeer) << '\n';
        Add(total, report, bestPeer);
        // A song counts once in the overall total and again in the totals of each folder above it.
        for (const std::string& group : report.groups) Add(groups[group], report, bestPeer);
    }
    for (const auto& [name, totals] : groups) out << TotalsLine(name, totals, bestPeer, timed) << '\n';
    out << TotalsLine("total", total, bestPeer, timed) << '\n';
    return status;
}

}  // namespace lumatrek
