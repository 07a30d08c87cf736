/*
 * Reads score text line by line into a Score and stops at the first error, which is returned with
 * its line number. Each line loses its comment, is split into words and goes to ParseLine, where
 * the first word picks a directive or, inside a section, an instrument whose steps follow. Helpers
 * report trouble by throwing Failure, and Parser::Run turns that into a ParseError using the
 * shared currentLine. Instruments must be declared before the sections that use them, while
 * arrange lines may name sections that come later, because Finish resolves them after the last
 * line.
 */
#include "content/synth/ScoreParser.h"

#include <array>
#include <sstream>
#include <utility>
#include <vector>

#include "content/synth/Scale.h"
#include "engine/storage/AtomicFile.h"
#include "engine/text/ParseNumber.h"

namespace synth {
namespace {

// ParseInstrument refuses these words as instrument names. A directive added to ParseLine belongs
// here too, or an instrument of that name could hide it inside a section.
constexpr std::array<std::string_view, 12> kDirectives = {"title", "seed",    "tempo",      "key",
                                                          "steps", "swing",   "humanize",   "reverb",
                                                          "delay", "section", "instrument", "arrange"};

// Carries no line number: Run adds currentLine when it catches this, so code that blames an
// earlier line has to set currentLine before throwing.
struct Failure {
    std::string message;
};

// A '#' starts a comment only as a word of its own, so "F#" and "#4" stay notes.
std::string_view StripComment(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i) {
        const bool wordStart = i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t';
        const bool wordEnd = i + 1 == line.size() || line[i + 1] == ' ' || line[i + 1] == '\t';
        // In "key F# minor # dark" the first '#' follows a letter and stays, while the second
        // stands between blanks and cuts the line there.
        if (line[i] == '#' && wordStart && wordEnd) return line.substr(0, i);
    }
    return line;
}

// The words are views into the caller's text, so whatever must outlive that text has to be copied.
// A carriage return counts as a blank, which keeps it out of the last word when lines end in CRLF.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        // Trailing blanks leave i equal to start, so no empty word is stored; ToneStep relies on
        // that when it reads its first character.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Both bounds are allowed values, and the text for what goes straight into the error message.
double Number(std::string_view text, double low, double high, std::string_view what) {
    const std::optional<double> value = engine::ParseNumber<double>(text);
    if (!value || *value < low || *value > high) {
        std::ostringstream message;
        message << what << " must be a number from " << low << " to " << high << ", got '" << text << "'";
        throw Failure{message.str()};
    }
    return *value;
}

// Splits at the first '=', so "a=b=c" gives "a" and "b=c". An empty key or an empty value is an
// error.
std::pair<std::string_view, std::string_view> KeyValue(std::string_view word) {
    const size_t equals = word.find('=');
    if (equals == std::string_view::npos || equals == 0 || equals + 1 == word.size()) {
        throw Failure{"expected key=value, got '" + std::string(word) + "'"};
    }
    return {word.substr(0, equals), word.substr(equals + 1)};
}

// Ties a setting's name to the Instrument field it fills and the range it may take, so SetParam
// needs no branch for each number.
struct NumberParam {
    std::string_view name;
    double Instrument::*field;
    double low;
    double high;
};

// The array size must match the number of rows, since a missing row would leave an entry with an
// empty name and a null field pointer. Some lower bounds protect later arithmetic: filterdecay
// stays above zero because RenderTone divides by a time constant made from it.
constexpr std::array<NumberParam, 26> kNumberParams = {{
    {"gain", &Instrument::gain, 0.0, 2.0},
    {"pan", &Instrument::pan, -1.0, 1.0},
    {"reverb", &Instrument::reverb, 0.0, 1.0},
    {"delay", &Instrument::delay, 0.0, 1.0},
    {"attack", &Instrument::attack, 0.0005, 2.0},
    {"decay", &Instrument::decay, 0.005, 4.0},
    {"sustain", &Instrument::sustain, 0.0, 1.0},
    {"release", &Instrument::release, 0.005, 4.0},
    {"gate", &Instrument::gate, 0.1, 1.0},
    {"cutoff", &Instrument::cutoff, 40.0, 18000.0},
    {"resonance", &Instrument::resonance, 0.0, 0.95},
    {"filterenv", &Instrument::filterEnv, 0.0, 6.0},
    {"filterdecay", &Instrument::filterDecay, 0.005, 4.0},
    {"detune", &Instrument::detune, 0.0, 50.0},
    {"sub", &Instrument::sub, 0.0, 1.0},
    {"width", &Instrument::width, 0.05, 0.95},
    {"ratio", &Instrument::ratio, 0.25, 16.0},
    {"index", &Instrument::index, 0.0, 10.0},
    {"vibrato", &Instrument::vibrato, 0.0, 100.0},
    {"vibratorate", &Instrument::vibratoRate, 0.1, 12.0},
    {"pitch", &Instrument::pitch, 20.0, 2000.0},
    {"sweep", &Instrument::sweep, 0.0, 12.0},
    {"noise", &Instrument::noise, 0.0, 1.0},
    {"click", &Instrument::click, 0.0, 1.0},
    {"drive", &Instrument::drive, 0.0, 4.0},
    {"opendecay", &Instrument::openDecay, 0.02, 2.0},
}};

// Gives the starting values for a kind. ParseInstrument calls this before it applies the key=value
// words, so a written setting replaces the default.
Instrument DefaultsFor(InstrumentKind kind) {
    Instrument instrument;
    instrument.kind = kind;
    switch (kind) {
        case InstrumentKind::Kick:
            instrument.gain = 0.9;
            instrument.reverb = 0.0;
            instrument.decay = 0.35;
            break;
        case InstrumentKind::Snare:
            instrument.reverb = 0.15;
            instrument.decay = 0.18;
            instrument.cutoff = 1800.0;
            instrument.pitch = 190.0;
            instrument.sweep = 0.5;
            instrument.noise = 0.65;
            break;
        case InstrumentKind::Hat:
            instrument.gain = 0.25;
            instrument.reverb = 0.05;
            instrument.decay = 0.045;
            instrument.cutoff = 7000.0;
            instrument.noise = 1.0;
            instrument.pitch = 400.0;
            break;
        // Tone voices keep the initial values written in the Instrument struct.
        case InstrumentKind::Tone:
            break;
    }
    return instrument;
}

std::optional<InstrumentKind> KindNamed(std::string_view name) {
    if (name == "kick") return InstrumentKind::Kick;
    if (name == "snare") return InstrumentKind::Snare;
    if (name == "hat") return InstrumentKind::Hat;
    // The score text says "synth" for what the code calls Tone.
    if (name == "synth") return InstrumentKind::Tone;
    return std::nullopt;
}

std::optional<Wave> WaveNamed(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Wave>, 7> waves = {{{"sine", Wave::Sine},
                                                                                {"triangle", Wave::Triangle},
                                                                                {"saw", Wave::Saw},
                                                                                {"square", Wave::Square},
                                                                                {"pulse", Wave::Pulse},
                                                                                {"fm", Wave::Fm},
                                                                                {"pluck", Wave::Pluck}}};
    for (const auto& [waveName, wave] : waves) {
        if (waveName == name) return wave;
    }
    return std::nullopt;
}

// Reads an optional '#' or 'b', the degree digits, any run of '+' or '-', and an optional '!'. For
// example "#4+!" becomes accidental 1, degree 4, octave 1 and velocity 1.0. The token must not be
// empty.
Step ToneStep(std::string_view token) {
    if (token == ".") return Step{};
    // A lone '-' is a hold, while a '-' after digits lowers the octave, as in "3-".
    if (token == "-") return Step{.kind = StepKind::Hold};
    Step step{.kind = StepKind::Note};
    size_t i = 0;
    if (token[i] == '#' || token[i] == 'b') {
        step.accidental = token[i] == '#' ? 1 : -1;
        ++i;
    }
    const size_t digitsStart = i;
    while (i < token.size() && token[i] >= '0' && token[i] <= '9') ++i;
    if (i == digitsStart)
        throw Failure{"bad note '" + std::string(token) + "' (expected a scale degree like 5, #4, 3+)"};
    step.degree = static_cast<int>(*engine::ParseNumber<double>(token.substr(digitsStart, i - digitsStart)));
    if (step.degree < 1 || step.degree > 21)
        throw Failure{"scale degree out of range in '" + std::string(token) + "'"};
    // Each sign moves one octave, so "5++" is two octaves up and "5+-" ends where it started.
    for (; i < token.size() && (token[i] == '+' || token[i] == '-'); ++i)
        step.octave += token[i] == '+' ? 1 : -1;
    if (i < token.size() && token[i] == '!') {
        step.velocity = 1.0;
        ++i;
    }
    // Anything left over is an error, so "5!+" fails because the accent has to come last.
    if (i != token.size()) throw Failure{"bad note '" + std::string(token) + "'"};
    return step;
}

// One character is one step. Capitals are the louder form of the same hit, 'o' and 'O' mark it as
// open, and there is no symbol for a hold.
Step DrumStep(char symbol) {
    switch (symbol) {
        case '.':
            return Step{};
        case 'x':
            return Step{.kind = StepKind::Note, .velocity = 0.8};
        case 'X':
            return Step{.kind = StepKind::Note, .velocity = 1.0};
        case 'g':
            return Step{.kind = StepKind::Note, .velocity = 0.45};
        case 'o':
            return Step{.kind = StepKind::Note, .velocity = 0.8, .open = true};
        case 'O':
            return Step{.kind = StepKind::Note, .velocity = 1.0, .open = true};
        default:
            throw Failure{std::string("bad drum step '") + symbol + "' (use . x X g o O)"};
    }
}

// Collects one score and is used for a single Run, since its fields are not reset and the finished
// score is moved out.
class Parser {
public:
    ParseResult Run(std::string_view text) {
        int lineNumber = 0;
        try {
            size_t start = 0;
            // The test is <= so that the piece after a final newline, or an empty text, still
            // counts as a line. With no newline left, find returns npos, min turns it into the
            // text size, and the next start lies past the end.
            while (start <= text.size()) {
                const size_t end = std::min(text.find('\n', start), text.size());
                ++lineNumber;
                currentLine = lineNumber;
                ParseLine(SplitWords(StripComment(text.substr(start, end - start))));
                start = end + 1;
            }
            Finish();
        } catch (const Failure& failure) {
            ParseResult result;
            // currentLine may have been moved back to an earlier section, pattern or arrange line
            // by the check that failed.
            result.error = ParseError{currentLine, failure.message};
            return result;
        }
        // The score is set only on this path, so a failed parse has no half-filled score and Ok()
        // returns false.
        ParseResult result;
        result.score = std::move(score);
        return result;
    }

private:
    void ParseLine(const std::vector<std::string_view>& words) {
        if (words.empty()) return;
        const std::string_view head = words[0];
        // Instruments are looked up before directives, but only inside a section. The early return
        // leaves inSection set, so further pattern lines can follow.
        if (const std::optional<int> instrument = inSection ? FindInstrument(head) : std::nullopt) {
            AddPattern(*instrument, words);
            return;
        }
        if (head == "title") {
            score.title.clear();
            for (size_t i = 1; i < words.size(); ++i)
                score.title += (i > 1 ? " " : "") + std::string(words[i]);
        } else if (head == "seed") {
            Expect(words, 2);
            score.seed = static_cast<uint64_t>(Number(words[1], 0, 4294967295.0, "seed"));
        } else if (head == "tempo") {
            Expect(words, 2);
            score.tempo = Number(words[1], 40, 240, "tempo");
        } else if (head == "key") {
            ParseKey(words);
        } else if (head == "steps") {
            Expect(words, 2);
            score.stepsPerBar = static_cast<int>(Number(words[1], 4, 32, "steps"));
            // BuildSequence uses stepsPerBar / 4 as a whole number of steps per beat, so 12 gives
            // 3 while 14 would not divide evenly.
            if (score.stepsPerBar % 4 != 0) throw Failure{"steps per bar must be a multiple of 4"};
        } else if (head == "swing") {
            Expect(words, 2);
            score.swing = Number(words[1], 0, 0.5, "swing");
        } else if (head == "humanize") {
            for (size_t i = 1; i < words.size(); ++i) {
                const auto [key, value] = KeyValue(words[i]);
                // Written in milliseconds but stored in seconds, so time=12 becomes 0.012.
                if (key == "time")
                    score.humanizeSeconds = Number(value, 0, 20, "humanize time (ms)") / 1000.0;
                else if (key == "velocity")
                    score.humanizeVelocity = Number(value, 0, 0.5, "humanize velocity");
                else
                    throw Failure{"unknown humanize setting '" + std::string(key) + "'"};
            }
        } else if (head == "reverb") {
            for (size_t i = 1; i < words.size(); ++i) {
                const auto [key, value] = KeyValue(words[i]);
                if (key == "size")
                    score.reverbSize = Number(value, 0, 1, "reverb size");
                else if (key == "damp")
                    score.reverbDamp = Number(value, 0, 1, "reverb damp");
                else
                    throw Failure{"unknown reverb setting '" + std::string(key) + "'"};
            }
        } else if (head == "delay") {
            for (size_t i = 1; i < words.size(); ++i) {
                const auto [key, value] = KeyValue(words[i]);
                if (key == "steps")
                    score.delaySteps = static_cast<int>(Number(value, 1, 16, "delay steps"));
                else if (key == "feedback")
                    score.delayFeedback = Number(value, 0, 0.8, "delay feedback");
                else
                    throw Failure{"unknown delay setting '" + std::string(key) + "'"};
            }
        } else if (head == "instrument") {
            ParseInstrument(words);
        } else if (head == "section") {
            ParseSection(words);
        } else if (head == "arrange") {
            // Words are copied with their line and looked up later in Finish. Several arrange
            // lines add up in the order they are written.
            for (size_t i = 1; i < words.size(); ++i)
                arrangeWords.emplace_back(std::string(words[i]), currentLine);
        } else if (inSection) {
            throw Failure{"'" + std::string(head) + "' is not a declared instrument"};
        } else {
            throw Failure{"unknown directive '" + std::string(head) + "'"};
        }
        // Any directive other than section ends the list of pattern lines. Blank and comment lines
        // returned earlier, so they may stand between patterns.
        inSection = head == "section";
    }

    // The count includes the directive itself, so 2 means one value; the message subtracts it
    // again.
    static void Expect(const std::vector<std::string_view>& words, size_t count) {
        if (words.size() != count) {
            throw Failure{"'" + std::string(words[0]) + "' takes " + std::to_string(count - 1) + " value(s)"};
        }
    }

    // Returns a position rather than a pointer, because score.instruments may still grow and move
    // its elements. Positions stay valid since instruments are only appended.
    [[nodiscard]] std::optional<int> FindInstrument(std::string_view name) const {
        for (size_t i = 0; i < score.instruments.size(); ++i) {
            if (score.instruments[i].name == name) return static_cast<int>(i);
        }
        return std::nullopt;
    }

    [[nodiscard]] std::optional<int> FindSection(std::string_view name) const {
        for (size_t i = 0; i < score.sections.size(); ++i) {
            if (score.sections[i].name == name) return static_cast<int>(i);
        }
        return std::nullopt;
    }

    // Looks up both words before storing either. Finish takes an empty scale to mean that there
    // was no key line.
    void ParseKey(const std::vector<std::string_view>& words) {
        Expect(words, 3);
        const std::optional<int> root = ParsePitchClass(words[1]);
        if (!root) throw Failure{"unknown key root '" + std::string(words[1]) + "'"};
        std::optional<std::vector<int>> scale = ScaleIntervals(words[2]);
        if (!scale) throw Failure{"unknown scale '" + std::string(words[2]) + "'"};
        score.rootPitchClass = *root;
        score.scale = std::move(*scale);
    }

    void ParseInstrument(const std::vector<std::string_view>& words) {
        if (words.size() < 3) throw Failure{"instrument needs a name and a kind (kick, snare, hat, synth)"};
        const std::string name(words[1]);
        // An instrument called "section" would win the lookup in ParseLine, and the next section
        // line would be read as a pattern.
        for (const std::string_view directive : kDirectives) {
            if (directive == name) throw Failure{"instrument name '" + name + "' is reserved"};
        }
        if (FindInstrument(name)) throw Failure{"instrument '" + name + "' is declared twice"};
        const std::optional<InstrumentKind> kind = KindNamed(words[2]);
        if (!kind) throw Failure{"unknown instrument kind '" + std::string(words[2]) + "'"};
        Instrument instrument = DefaultsFor(*kind);
        instrument.name = name;
        // Settings apply from left to right, so with "gain=0.3 gain=0.7" the last one stays.
        for (size_t i = 3; i < words.size(); ++i) SetParam(instrument, KeyValue(words[i]));
        score.instruments.push_back(std::move(instrument));
    }

    // Handles the enum and the two whole-number fields by name, then searches kNumberParams for
    // the fields of type double.
    static void SetParam(Instrument& instrument, std::pair<std::string_view, std::string_view> param) {
        const auto [key, value] = param;
        if (key == "wave") {
            const std::optional<Wave> wave = WaveNamed(value);
            if (!wave) throw Failure{"unknown wave '" + std::string(value) + "'"};
            instrument.wave = *wave;
            return;
        }
        if (key == "octave") {
            // The cast drops a fraction, so 3.7 is stored as 3.
            instrument.octave = static_cast<int>(Number(value, 0, 8, "octave"));
            return;
        }
        if (key == "chord") {
            instrument.chord = static_cast<int>(Number(value, 1, 4, "chord"));
            return;
        }
        for (const NumberParam& numberParam : kNumberParams) {
            if (numberParam.name == key) {
                instrument.*numberParam.field = Number(value, numberParam.low, numberParam.high, key);
                return;
            }
        }
        throw Failure{"unknown instrument setting '" + std::string(key) + "'"};
    }

    void ParseSection(const std::vector<std::string_view>& words) {
        Expect(words, 3);
        // Must run before the new section is added, because it checks the last one in the list. It
        // changes currentLine only when it throws, so the new section still records its own line.
        CloseSection();
        if (FindSection(words[1])) throw Failure{"section '" + std::string(words[1]) + "' is declared twice"};
        score.sections.push_back(Section{.name = std::string(words[1]),
                                         .bars = static_cast<int>(Number(words[2], 1, 64, "section bars")),
                                         .line = currentLine,
                                         .patterns = {}});
        inSection = true;
    }

    // Lines for the same instrument in one section continue its pattern.
    void AddPattern(int instrument, const std::vector<std::string_view>& words) {
        std::vector<Pattern>& patterns = score.sections.back().patterns;
        Pattern* pattern = nullptr;
        for (Pattern& candidate : patterns) {
            if (candidate.instrument == instrument) pattern = &candidate;
        }
        if (!pattern) {
            patterns.push_back(Pattern{.instrument = instrument, .line = currentLine, .steps = {}});
            // The pointer is taken after push_back, which may move the whole vector. The stored
            // line is the first one of the pattern, and CloseSection reports that one.
            pattern = &patterns.back();
        }
        const bool drum = score.instruments[instrument].kind != InstrumentKind::Tone;
        for (size_t i = 1; i < words.size(); ++i) {
            if (drum) {
                // Blanks and bars are only for reading: "x..x|g.o." and "x..x g.o." give the same
                // eight steps. In tone patterns a '|' has to be a word of its own.
                for (const char symbol : words[i]) {
                    if (symbol != '|') pattern->steps.push_back(DrumStep(symbol));
                }
                continue;
            }
            if (words[i] == "|") continue;
            const Step step = ToneStep(words[i]);
            // Looks at the pattern so far, not just this line, so a continuation line may begin
            // with a hold for the note above it. A pattern cannot begin with one.
            if (step.kind == StepKind::Hold &&
                (pattern->steps.empty() || pattern->steps.back().kind == StepKind::Rest)) {
                throw Failure{"hold '-' with no note before it"};
            }
            pattern->steps.push_back(step);
        }
    }

    // Checks the last section once its patterns are complete, that is, at the next section line or
    // in Finish. Before the first section there is nothing to check.
    void CloseSection() {
        if (score.sections.empty()) return;
        const Section& section = score.sections.back();
        if (section.patterns.empty()) {
            currentLine = section.line;
            throw Failure{"section '" + section.name + "' has no patterns"};
        }
        const size_t sectionSteps = static_cast<size_t>(section.bars) * score.stepsPerBar;
        for (const Pattern& pattern : section.patterns) {
            // A pattern has to repeat a whole number of times. Two bars of 16 steps make 32, so 8
            // steps fit four times and 12 are refused. The empty test comes first because the
            // remainder by zero is undefined.
            if (pattern.steps.empty() || sectionSteps % pattern.steps.size() != 0) {
                currentLine = pattern.line;
                throw Failure{"pattern of " + std::to_string(pattern.steps.size()) +
                              " steps does not divide section '" + section.name + "' of " +
                              std::to_string(sectionSteps) + " steps"};
            }
        }
    }

    void Finish() {
        // No section line follows the last section, so it is checked here.
        CloseSection();
        if (score.scale.empty()) throw Failure{"the score has no 'key' line"};
        if (arrangeWords.empty()) throw Failure{"the score has no 'arrange' line"};
        for (const auto& [word, line] : arrangeWords) {
            currentLine = line;
            std::string name = word;
            int repeat = 1;
            // "verse*3" gives the name "verse" and puts its index into the arrangement three
            // times; without a star it goes in once.
            if (const size_t star = word.find('*'); star != std::string::npos) {
                name = word.substr(0, star);
                repeat =
                    static_cast<int>(Number(std::string_view(word).substr(star + 1), 1, 64, "repeat count"));
            }
            const std::optional<int> found = FindSection(name);
            if (!found) throw Failure{"arrangement names unknown section '" + name + "'"};
            for (int i = 0; i < repeat; ++i) score.arrangement.push_back(*found);
        }
    }

    Score score;
    bool inSection = false;
    // Line that the next Failure will be blamed on, counted from 1.
    int currentLine = 0;
    std::vector<std::pair<std::string, int>> arrangeWords;
};

}  // namespace

std::string ParseResult::Describe(std::string_view source) const {
    if (Ok()) return std::string(source) + ": ok";
    return std::string(source) + ":" + std::to_string(error.line) + ": " + error.message;
}

ParseResult ParseScore(std::string_view text) {
    return Parser().Run(text);
}

ParseResult ParseScoreFile(const std::filesystem::path& path) {
    const engine::Result<std::string> text = engine::ReadWholeFile(path);
    if (!text) {
        ParseResult result;
        result.error = ParseError{0, "cannot open the score file"};
        return result;
    }
    return ParseScore(text.Value());
}

}  // namespace synth
