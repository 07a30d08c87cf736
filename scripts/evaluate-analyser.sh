#!/usr/bin/env bash
# The analyser judged on real compositions: renders the MIDI files of two Debian game-music packages through
# two General MIDI soundfonts, cut to two minutes and encoded to MP3, with truth from their note-ons; runs
# aubio's onset tool beside it at its defaults and over a range of thresholds; prints the analyser's report.
# The corpus is made once under the build folder (build/eval); delete it to make it anew.
#   scripts/evaluate-analyser.sh [--no-peer-time] [lumatrek-analyze options...]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMATREK_BUILD:-$root/build}
jobs=${JOBS:-4}
seconds=120
peer_thresholds=(0.02 0.05 0.1 0.2 0.3 0.5 1.0)

bash "$root/scripts/setup.sh" fluidsynth fluid-soundfont-gm timgm6mb-soundfont openttd-openmsx simutrans-data \
    lame aubio-tools
[ -x "$build/bin/lumatrek-analyze" ] || cmake --build "$build" --target lumatrek-analyze

declare -A soundfonts=([fluid]=/usr/share/sounds/sf2/FluidR3_GM.sf2 [timgm]=/usr/share/sounds/sf2/TimGM6mb.sf2)
# Beside the two packages, our own short phrases of held notes (strings over a pad, an overdriven guitar).
declare -A packages=([openmsx]=/usr/share/games/openttd/baseset/openmsx [simutrans]=/usr/share/games/simutrans/music
    [phrases]=$root/content/songs/phrases)
corpus=$build/eval/corpus

# One song: truth, then render, cut, encode and the peer's onsets and beats unless already there. The truth
# is cheap and follows midi-truth.py, so it is always written.
make_song() {
    local soundfont=$1 midi=$2 out=$3
    python3 "$root/scripts/midi-truth.py" truth "$midi" "$out" --seconds "$seconds"
    [ -s "$out.peer.beats.csv" ] && return 0
    local wav="$out.wav"
    fluidsynth -ni -q -r 44100 -g 0.5 -F "$wav.full" "$soundfont" "$midi" >/dev/null 2>&1
    python3 "$root/scripts/midi-truth.py" trim "$wav.full" "$wav" --seconds "$seconds"
    rm -f "$wav.full"
    lame --quiet -b 192 "$wav" "$out.mp3"
    rm -f "$wav"
    { echo time; aubioonset -i "$out.mp3" 2>/dev/null; } >"$out.peer-default.onsets.csv"
    local t
    for t in "${peer_thresholds[@]}"; do
        { echo time; aubioonset -i "$out.mp3" -t "$t" 2>/dev/null; } >"$out.peer-t$t.onsets.csv"
    done
    { echo time; aubiotrack -i "$out.mp3" 2>/dev/null; } >"$out.peer.beats.csv.part"
    mv "$out.peer.beats.csv.part" "$out.peer.beats.csv"
}
export -f make_song
export root seconds
export peer_thresholds_text="${peer_thresholds[*]}"

list=$(mktemp)
trap 'rm -f "$list"' EXIT
for font in "${!soundfonts[@]}"; do
    for package in "${!packages[@]}"; do
        mkdir -p "$corpus/$font/$package"
        for midi in "${packages[$package]}"/*.mid; do
            printf '%s\t%s\t%s\n' "${soundfonts[$font]}" "$midi" \
                "$corpus/$font/$package/$(basename "$midi" .mid)" >>"$list"
        done
    done
done
echo "making the corpus in $corpus ($(wc -l <"$list") songs, $jobs at a time)" >&2
# shellcheck disable=SC2016
tr '\t\n' '\0\0' <"$list" | xargs -0 -n 3 -P "$jobs" bash -c \
    'peer_thresholds=($peer_thresholds_text); make_song "$0" "$1" "$2"'

"$build/bin/lumatrek-analyze" "$corpus" --evaluate "$corpus" "$@"
