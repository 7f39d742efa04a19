// Screen dumps to 8-bit BMP files with the user palette a_palette8.
#pragma once

void RIDEREVURscreenbmp();
void RIDEREVURxyscreenbmp();
