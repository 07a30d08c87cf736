// Progress of the song being analysed: a bar redrawn in place on a terminal, or one plain line per song
// when the output is a file or a pipe. Other lines (the log) go through Print, which puts them in the bar's
// place.
#pragma once

#include <cstdio>
#include <string>

namespace lumatrek {

class ProgressLine {
public:
    explicit ProgressLine(std::FILE* out);

    // `label` names the song; a new label starts a new bar (or plain line).
    void Show(const std::string& label, float progress);
    void Print(const std::string& line);
    // Ends the current bar's line.
    void Finish();

private:
    std::FILE* out;
    bool terminal = false;
    std::string label;
    int shownPercent = -1;
};

}  // namespace lumatrek
