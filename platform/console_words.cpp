// Console words: blanks, newlines, repeated and hexadecimal texts, the PC
// character table, clearing, colours, cursor shapes and glyphs, and the
// words that move text lines. All output goes through the console layer.
#include "platform/console_words.h"

#include <cstdint>

#include "core/console.h"
#include "core/program_files.h"
#include "core/screen_modes.h"
#include "core/stacks.h"
#include "core/word_registry.h"
#include "host/conio.h"
#include "host/dos_clock.h"
#include "platform/word_support.h"

namespace {

// kBlanks holds 250 blanks and a terminator, so n is cut to 250: a request for 300 writes 250.
// Zero or less writes nothing, which also keeps a negative count from becoming a huge size_t.
void print_blanks(int n) {
  static const char kBlanks[251] =
      "                                                                                "
      "                                                                                "
      "                                                                                "
      "          ";
  if (n > 250) n = 250;
  if (n > 0) host::con_write(kBlanks, static_cast<size_t>(n));
}

// The console clear by mode (the glyph follows the mode).
void console_clear() { xclrscr(); }

void apply_colours() {
  host::textcolor(TEXTCOLOR);
  host::textbackground(TEXTBACKGROUND);
}

}  // namespace

void RIDEREVURspace() { host::con_write(" ", 1); }

void RIDEREVURspaces() {
  if (morenow < 1) return;
  print_blanks(fromstk());
}

void RIDEREVURcrln() {
  // The pacing step runs before the newline goes out; crlns writes its newlines without it.
  pacestep();
  host::con_write("\n", 1);
}

// A count of zero or less is taken off the stack and prints nothing.
void RIDEREVURcrlns() {
  if (morenow < 1) return;
  for (int32_t n = fromstk(); n > 0; --n) host::con_write("\n", 1);
}

void RIDEREVURseveral_signleftparen() {
  if (morenow < 2) return;
  // The count lies on top of the text, so it must be popped first. Both are gone even when the
  // count is zero or negative.
  int32_t n = fromstk();
  Text t[256];
  pop_text_into(t);
  for (; n > 0; --n) tell(t);
}

void RIDEREVURshowhex() {
  if (morenow < 1) return;
  Text t[256];
  pop_text_into(t);
  // t[0] is the length and the characters start at t[1], hence the loop from 1 through t[0]. The
  // text AB prints as 41 42, with a blank after each pair.
  for (int i = 1; i <= t[0]; ++i) dos_printf("%02X ", t[i]);
}

void RIDEREVURpcascii() {
  dos_puts("PC ASCII 8 BIT, SHOWS CORRECTLY IF YOU HAVE A TOWER PC US STANDARD");
  dos_puts("SPACE: 32  ENTER: 13 and/or 10  BELL: 7  BACKSPACE: 8   ");
  for (int c = 0; c < 256; ++c) {
    // These five codes are the ones named in the heading above, so the table shows the other 251.
    if (c == 7 || c == 8 || c == 10 || c == 13 || c == 32) continue;
    dos_printf(" %d&", c);
    host::con_put_code(c);
  }
  dos_puts("\nDifferent w/wo TOLMARIN loaded and in GRAPH/TXT modes. ");
}

void RIDEREVURcls() { console_clear(); }

void RIDEREVURlighter() {
  TEXTCOLOR = 11;
  // The colours reach the console before the clear; the background stays whatever TEXTBACKGROUND
  // holds.
  apply_colours();
  console_clear();
}

void RIDEREVURdarker() {
  TEXTCOLOR = 2;
  apply_colours();
  console_clear();
}

void RIDEREVURtextcolor() {
  if (morenow < 1) return;
  // Sets the console colour but not TEXTCOLOR, so the next lighter, darker or l replaces it.
  host::textcolor(fromstk());
}

void RIDEREVURtextcolorbg() {
  if (morenow < 1) return;
  host::textbackground(fromstk());
}

void RIDEREVURgotoxy() {
  if (morenow < 2) return;
  int32_t v[2];
  pop_numbers(v, 2);
  cupdate();
  // conio ignores a place outside the window.
  host::gotoxy(v[0], v[1]);
}

void RIDEREVURfuncursor() {
  solidcursorflag = 0;
  // Just the glyph of the current mode changes; the other mode's glyph keeps its value. Flag and
  // glyph are set before cupdate runs.
  if (landscape_on)
    landscapecursorchar = 0xB2;
  else
    textscapecursorchar = 0xB2;
  cupdate();
  host::_setcursortype(host::_NORMALCURSOR);
}

void RIDEREVURsolidcursor() {
  solidcursorflag = -1;
  if (landscape_on)
    landscapecursorchar = 0xDB;
  else
    textscapecursorchar = 0x20;
  cupdate();
  host::_setcursortype(host::_SOLIDCURSOR);
}

void RIDEREVURl() {
  // Ends with the same foreground as darker, but also sets the background to 0 and switches to the
  // solid cursor.
  RIDEREVURsolidcursor();
  TEXTCOLOR = 2;
  TEXTBACKGROUND = 0;
  apply_colours();
  console_clear();
}

void RIDEREVURboldtext() { host::highvideo(); }
void RIDEREVURinstextline() { host::insline(); }
void RIDEREVURremovetextline() { host::delline(); }
void RIDEREVURscrolltext() { host::scroll_text_screen_up(); }

void RIDEREVURmsecpause() {
  // v10 is the cell nine below the top; with fewer than nine items there is
  // no such cell and nothing to wait for.
  if (varstkptr < 9) return;
  // The value is read in place and varstkptr does not move, so the operand stays on the stack.
  int32_t us = varstk[varstkptr - 9];
  // Flushes first, so that text written before the pause is visible during it.
  host::con_flush();
  host::dos_usleep(us);
}

namespace {
const WordBinding bind_space("space", RIDEREVURspace);
const WordBinding bind_spaces("spaces", RIDEREVURspaces);
const WordBinding bind_crln("crln", RIDEREVURcrln);
const WordBinding bind_crlns("crlns", RIDEREVURcrlns);
// A parenthesis cannot stand in a C++ name, so the handler spells it out while the word keeps it.
const WordBinding bind_several("several(", RIDEREVURseveral_signleftparen);
const WordBinding bind_showhex("showhex", RIDEREVURshowhex);
const WordBinding bind_pcascii("pcascii", RIDEREVURpcascii);
const WordBinding bind_cls("cls", RIDEREVURcls);
const WordBinding bind_lighter("lighter", RIDEREVURlighter);
const WordBinding bind_darker("darker", RIDEREVURdarker);
const WordBinding bind_l("l", RIDEREVURl);
const WordBinding bind_textcolor("textcolor", RIDEREVURtextcolor);
const WordBinding bind_textcolorbg("textcolorbg", RIDEREVURtextcolorbg);
const WordBinding bind_gotoxy("gotoxy", RIDEREVURgotoxy);
const WordBinding bind_funcursor("funcursor", RIDEREVURfuncursor);
const WordBinding bind_solidcursor("solidcursor", RIDEREVURsolidcursor);
const WordBinding bind_boldtext("boldtext", RIDEREVURboldtext);
const WordBinding bind_instextline("instextline", RIDEREVURinstextline);
const WordBinding bind_removetextline("removetextline", RIDEREVURremovetextline);
const WordBinding bind_scrolltext("scrolltext", RIDEREVURscrolltext);
const WordBinding bind_msecpause("msecpause", RIDEREVURmsecpause);
}  // namespace
