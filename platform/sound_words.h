// The sound words: the PC speaker's tone.
#pragma once

void RIDEREVURtone();
