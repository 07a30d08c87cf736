#!/usr/bin/env python3
"""Ground truth for the analyser's evaluation from a Standard MIDI File, and a WAV trimmer.

  midi-truth.py truth SONG.mid OUT_STEM [--seconds S]
      writes OUT_STEM.onsets.csv (time,voices,velocity: each note-on within 30 ms of the one before it joins
      that one's onset; an onset keeps its note count and loudest velocity) and OUT_STEM.tempo (the tempo
      that holds longest), up to S seconds
  midi-truth.py trim IN.wav OUT.wav --seconds S
      keeps the first S seconds of a WAV file
"""
import argparse
import struct
import sys
import wave

MERGE_SECONDS = 0.03
DEFAULT_TEMPO = 500000  # microseconds a quarter note when a file sets none


class MidiError(Exception):
    pass


def read_variable(data, at):
    value = 0
    for _ in range(4):
        if at >= len(data):
            raise MidiError("variable-length number runs past the end")
        byte = data[at]
        at += 1
        value = (value << 7) | (byte & 0x7F)
        if byte < 0x80:
            return value, at
    raise MidiError("variable-length number longer than four bytes")


def read_track(data):
    """(tick, kind, value) events: kind 'tempo' (microseconds a quarter) or 'note' (velocity)."""
    events = []
    at = 0
    tick = 0
    status = None
    while at < len(data):
        delta, at = read_variable(data, at)
        tick += delta
        if at >= len(data):
            raise MidiError("event cut short")
        byte = data[at]
        if byte == 0xFF:
            if at + 1 >= len(data):
                raise MidiError("meta event cut short")
            kind = data[at + 1]
            length, at = read_variable(data, at + 2)
            body = data[at:at + length]
            at += length
            if kind == 0x51 and len(body) == 3:
                events.append((tick, "tempo", int.from_bytes(body, "big")))
            elif kind == 0x2F:
                break
            continue
        if byte in (0xF0, 0xF7):
            length, at = read_variable(data, at + 1)
            at += length
            continue
        if byte & 0x80:
            status = byte
            at += 1
        elif status is None:
            raise MidiError("data byte without a status")
        size = 1 if status & 0xF0 in (0xC0, 0xD0) else 2
        if at + size > len(data):
            raise MidiError("channel event cut short")
        if status & 0xF0 == 0x90 and data[at + 1] > 0:
            events.append((tick, "note", data[at + 1]))
        at += size
    return events


def read_midi(path):
    with open(path, "rb") as handle:
        data = handle.read()
    if data[:4] != b"MThd" or len(data) < 14:
        raise MidiError("not a Standard MIDI File")
    length = struct.unpack(">I", data[4:8])[0]
    _, tracks, division = struct.unpack(">HHH", data[8:14])
    if division & 0x8000:
        raise MidiError("SMPTE time division is not supported")
    at = 8 + length
    events = []
    for _ in range(tracks):
        if data[at:at + 4] != b"MTrk":
            raise MidiError("track header missing")
        size = struct.unpack(">I", data[at + 4:at + 8])[0]
        events += read_track(data[at + 8:at + 8 + size])
        at += 8 + size
    # Tempo changes first at a shared tick, so a note on the tick of a change already follows it.
    events.sort(key=lambda e: (e[0], e[1] != "tempo"))
    return division, events


def to_seconds(division, events):
    """Notes as (seconds, velocity) and the tempo spans as (seconds, microseconds a quarter)."""
    notes, spans = [], [(0.0, DEFAULT_TEMPO)]
    tempo, last_tick, seconds = DEFAULT_TEMPO, 0, 0.0
    for tick, kind, value in events:
        seconds += (tick - last_tick) * tempo / 1e6 / division
        last_tick = tick
        if kind == "tempo":
            tempo = value
            spans.append((seconds, tempo))
        else:
            notes.append((seconds, value))
    return notes, spans


def merged(notes):
    """A note within MERGE_SECONDS of the one before it joins that note's onset, so a strummed or rolled
    chord is one onset however long it spreads."""
    onsets = []
    last = None
    for time, velocity in notes:
        if onsets and time - last <= MERGE_SECONDS:
            onsets[-1][1] += 1
            onsets[-1][2] = max(onsets[-1][2], velocity)
        else:
            onsets.append([time, 1, velocity])
        last = time
    return onsets


def longest_tempo(spans, end):
    held = {}
    for i, (start, tempo) in enumerate(spans):
        stop = min(spans[i + 1][0] if i + 1 < len(spans) else end, end)
        if stop > start:
            held[tempo] = held.get(tempo, 0.0) + stop - start
    tempo = max(held, key=held.get) if held else spans[-1][1]
    return 60e6 / tempo


def truth(args):
    division, events = read_midi(args.song)
    notes, spans = to_seconds(division, events)
    notes = [n for n in notes if n[0] < args.seconds]
    if not notes:
        raise MidiError("no notes in the first %g s" % args.seconds)
    with open(args.stem + ".onsets.csv", "w") as out:
        out.write("time,voices,velocity\n")
        for time, voices, velocity in merged(notes):
            out.write("%.4f,%d,%d\n" % (time, voices, velocity))
    with open(args.stem + ".tempo", "w") as out:
        out.write("%.2f\n" % longest_tempo(spans, notes[-1][0]))


def trim(args):
    with wave.open(args.input, "rb") as source, wave.open(args.output, "wb") as target:
        target.setparams(source.getparams())
        target.writeframes(source.readframes(int(args.seconds * source.getframerate())))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    make = commands.add_parser("truth")
    make.add_argument("song")
    make.add_argument("stem")
    make.add_argument("--seconds", type=float, default=120.0)
    cut = commands.add_parser("trim")
    cut.add_argument("input")
    cut.add_argument("output")
    cut.add_argument("--seconds", type=float, required=True)
    args = parser.parse_args()
    try:
        truth(args) if args.command == "truth" else trim(args)
    except (MidiError, OSError, wave.Error) as error:
        sys.exit("midi-truth.py: %s: %s" % (getattr(args, "song", getattr(args, "input", "")), error))


if __name__ == "__main__":
    main()
