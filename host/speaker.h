// The PC speaker: sound(hz) and nosound. The state is kept; each change is
// written as a line ("440", "0") to the file named by TARNEL88_SPEAKER_LOG.
// sound(0) or less is the same as nosound; a call that changes nothing is not
// a change.
#pragma once

namespace host {
void sound(int hz);
void nosound();
int speaker_hz();
}  // namespace host
