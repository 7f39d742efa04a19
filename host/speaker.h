// The PC speaker: sound(hz) and nosound. The state is kept; each change is
// written as a line ("440", "0") to the file named by TARNEL88_SPEAKER_LOG.
// sound(0) or less is the same as nosound; a call that changes nothing is not
// a change.
//
// A tone sounds on the sound card (ALSA's "default" device) until the next
// change; without a device the speaker is silent and says nothing. For
// tests, TARNEL88_SPEAKER_WAV names a WAV file (48 kHz, 16-bit mono) that
// receives the wave instead of the device.
#pragma once

namespace host {
void sound(int hz);
void nosound();
int speaker_hz();
// The frequency the timer chip makes for an asked n: 1193046 / d with
// d = 1193046 / n cut to 16 bits (0 counts as 65536); 0 for n <= 0.
double speaker_played_hz(int n);
// Ends the sound for good (at the end, and before the process is replaced):
// the WAV file gets its last stretch, the device is closed. The state and
// the log go on.
void speaker_close();
}  // namespace host
