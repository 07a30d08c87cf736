/*
 * Shows progress by comparing each call with the label and percentage shown last, and writes only
 * when something changed. On a terminal, a carriage return redraws the bar over itself. Otherwise
 * a label is printed once, when it first appears. A shownPercent of -1 means no bar stands on the
 * current line, so Print and Finish have nothing to erase or end.
 */
#include "app/common/ProgressLine.h"

#include <unistd.h>

#include <algorithm>

namespace lumatrek {

namespace {

constexpr int kBarWidth = 30;

}  // namespace

ProgressLine::ProgressLine(std::FILE* out) : out(out), terminal(isatty(fileno(out)) == 1) {}

void ProgressLine::Show(const std::string& songLabel, float progress) {
    const int percent = std::clamp(static_cast<int>(progress * 100.0f), 0, 100);
    if (songLabel != label) {
        Finish();
        label = songLabel;
        shownPercent = -1;
        if (!terminal) {
            std::fprintf(out, "%s\n", label.c_str());
            std::fflush(out);
        }
    }
    if (!terminal || percent == shownPercent) return;
    shownPercent = percent;
    // Integer division rounds down: 50% fills 15 of 30 cells, 33% fills 9, and only 100% fills the
    // bar.
    const int filled = percent * kBarWidth / 100;
    std::fprintf(out, "\r%s [%s%s] %3d%%", label.c_str(),
                 std::string(static_cast<size_t>(filled), '#').c_str(),
                 std::string(static_cast<size_t>(kBarWidth - filled), '.').c_str(), percent);
    std::fflush(out);
}

void ProgressLine::Print(const std::string& line) {
    // The line takes the bar's place; the next Show draws the bar again below it.
    if (terminal && shownPercent >= 0) std::fprintf(out, "\r\033[K");
    // The label stays, so the next Show redraws the same bar, even at an unchanged percentage.
    shownPercent = -1;
    std::fprintf(out, "%s\n", line.c_str());
    std::fflush(out);
}

void ProgressLine::Finish() {
    if (terminal && shownPercent >= 0) std::fprintf(out, "\n");
    shownPercent = -1;
    label.clear();
    std::fflush(out);
}

}  // namespace lumatrek
