// Flashes: a BMP picture shown on the graphics screen for whole seconds of
// the process clock, centred or at a 1-based corner, optionally blinking
// its palette into the negative or cycling its colour channels.
#pragma once

void RIDEREVURflash();
void RIDEREVURflashsec();
void RIDEREVURxyflash();
void RIDEREVURflashflash();
void RIDEREVURrainbowflash();
