// Console words: blanks, newlines, repeated and hexadecimal texts, the PC
// character table, clearing, colours, cursor shapes and glyphs, text lines.
#pragma once

void RIDEREVURspace();
void RIDEREVURspaces();
void RIDEREVURcrln();
void RIDEREVURcrlns();
void RIDEREVURseveral_signleftparen();
void RIDEREVURshowhex();
void RIDEREVURpcascii();
void RIDEREVURcls();
void RIDEREVURlighter();
void RIDEREVURdarker();
void RIDEREVURl();
void RIDEREVURtextcolor();
void RIDEREVURtextcolorbg();
void RIDEREVURgotoxy();
void RIDEREVURfuncursor();
void RIDEREVURsolidcursor();
void RIDEREVURboldtext();
void RIDEREVURinstextline();
void RIDEREVURremovetextline();
void RIDEREVURscrolltext();
void RIDEREVURmsecpause();
