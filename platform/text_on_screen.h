// Texts on the graphics screen (0-based x y, opaque, the library's font).
#pragma once

void RIDEREVURwritetext();
void RIDEREVURwritetextcol();
void RIDEREVURlucidwrite();
void RIDEREVURdeepwrite();
