#!/usr/bin/env python3
"""The PC speaker's wave: with TARNEL88_SPEAKER_WAV, `tone` writes each
stretch between changes to a 48 kHz 16-bit mono WAV file; the stretches
show the timer chip's frequencies (440 plays 440.08 Hz, 18 plays 1603.6 Hz)
and last at least as long as the waits. With ALSA pointed at its null
device, or at a card that does not exist, a tone runs silently: nothing on
stderr, status 0."""

import os
import subprocess
import sys
import wave

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
from fresh_root import FreshRoot  # noqa: E402
from tally import Tally  # noqa: E402

PROGRAM = b"440 tone 300 goodpause 0 tone 100 goodpause 18 tone 200 goodpause\n"


def stretches(samples):
    """Runs of the signal: (kind, start, end) with kind 'tone' or 'silence'."""
    runs, i, n = [], 0, len(samples)
    while i < n:
        j = i
        if samples[i] == 0:
            while j < n and samples[j] == 0:
                j += 1
            runs.append(("silence", i, j))
        else:
            while j < n and samples[j] != 0:
                j += 1
            runs.append(("tone", i, j))
        i = j
    return runs


def frequency(samples, start, end, rate):
    """From the rising edges of a square wave between start and end."""
    edges = [i for i in range(start + 1, end) if samples[i - 1] < 0 <= samples[i]]
    if len(edges) < 2:
        return 0.0
    return rate * (len(edges) - 1) / (edges[-1] - edges[0])


def main():
    binary = sys.argv[1]
    tally = Tally()
    check = tally.check
    with FreshRoot() as fresh:
        work, root = fresh.work, fresh.root
        wav = os.path.join(work, "speaker.wav")
        env = dict(os.environ, TARNEL88_ROOT=root, TARNEL88_SPEAKER_WAV=wav)
        r = subprocess.run([binary], input=PROGRAM, capture_output=True, env=env, cwd=work,
                           timeout=30)
        check(r.returncode == 0 and r.stderr == b"", "the run ends quietly", r.stderr)
        with wave.open(wav) as w:
            rate, width, channels = w.getframerate(), w.getsampwidth(), w.getnchannels()
            frames = w.readframes(w.getnframes())
        check((rate, width, channels) == (48000, 2, 1), "48 kHz, 16 bits, mono",
              (rate, width, channels))
        samples = [int.from_bytes(frames[i:i + 2], "little", signed=True)
                   for i in range(0, len(frames), 2)]
        runs = [r_ for r_ in stretches(samples) if r_[2] - r_[1] > 0]
        kinds = [k for k, _, _ in runs]
        # The run ends with the second tone on; the exit silences it.
        check(kinds in (["tone", "silence", "tone"], ["tone", "silence", "tone", "silence"]),
              "the file starts at the first tone: tone, silence, tone", kinds)
        tones = [(s, e) for k, s, e in runs if k == "tone"]
        sil = [(s, e) for k, s, e in runs if k == "silence"]
        if len(tones) == 2:
            f1 = frequency(samples, *tones[0], rate)
            f2 = frequency(samples, *tones[1], rate)
            check(abs(f1 - 440.08) / 440.08 < 0.005, "440 plays 440.08 Hz", f1)
            check(abs(f2 - 1603.6) / 1603.6 < 0.005, "18 plays 1603.6 Hz", f2)
            check(tones[0][1] - tones[0][0] >= 0.3 * rate, "the first tone lasts 300 ms", runs)
            check(tones[1][1] - tones[1][0] >= 0.2 * rate, "the second tone lasts 200 ms")
            between = [s for s in sil if tones[0][1] <= s[0] < tones[1][0]]
            check(between and between[0][1] - between[0][0] >= 0.1 * rate,
                  "the silence between lasts 100 ms")
            check(max(abs(x) for x in samples) == 8191, "a quarter of full scale")

        # The sound card: ALSA's null device, then a card that is not there.
        configs = {
            "null": "pcm.!default { type null }\nctl.!default { type hw card 0 }\n",
            "missing": "pcm.!default { type hw card 7 device 0 }\n",
        }
        for name, text in configs.items():
            conf = os.path.join(work, f"{name}.conf")
            with open(conf, "w") as f:
                f.write(text)
            env = dict(os.environ, TARNEL88_ROOT=root, ALSA_CONFIG_PATH=conf)
            env.pop("TARNEL88_SPEAKER_WAV", None)
            r = subprocess.run([binary], input=b"440 tone 200 goodpause 0 tone 880 tone\n",
                               capture_output=True, env=env, cwd=work, timeout=30)
            check(r.returncode == 0 and r.stderr == b"" and r.stdout == b"HI ",
                  f"a tone on the {name} device runs silently",
                  (r.returncode, r.stderr[:200], r.stdout))
    return tally.finish()


if __name__ == "__main__":
    sys.exit(main())
