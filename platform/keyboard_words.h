// Keyboard words: keys by screen mode, the shift state of the last key read
// in graphics mode, the key test, the buffer clear and the typed line.
#pragma once

void RIDEREVURkey();
void RIDEREVURkeynum();
void RIDEREVURfkeynum();
void RIDEREVURfkeyctrl();
void RIDEREVURfkeyalt();
void RIDEREVURfkeyshift();
void RIDEREVURkeytouch();
void RIDEREVURclear_keybuf();
void RIDEREVURreadln();
