// The sound words: the PC speaker's tone, the tunes (batch files of the
// tones folder), and the players for sampled sound and speech.
#pragma once

void RIDEREVURtone();
// The random tune that the platform greeting plays; no word runs it.
void RIDEREVURtovrafree();
