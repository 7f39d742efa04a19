// Keyboard words: keys read by screen mode (Allegro's key queue in graphics
// mode, the console in text mode), the shift state of the last key read in
// graphics mode, the key test, the buffer clear and the typed line.
#include "platform/keyboard_words.h"

#include <cstdint>

#include "core/console.h"
#include "core/stacks.h"
#include "core/word_registry.h"
#include "core/work_texts.h"
#include "host/conio.h"

namespace {

// Waits for a key by mode; what was printed shows first.
int wait_key_by_mode() {
  cupdate();
  host::con_flush();
  return xgetch();
}
}  // namespace

void RIDEREVURkey() {
  if (!room_main(1)) return;
  uint8_t c = static_cast<uint8_t>(wait_key_by_mode());
  pacestep();
  push_bytes(&c, 1);
}

void RIDEREVURkeynum() {
  if (!room_main(1)) return;
  tostk(wait_key_by_mode() & 0xFF);
}

void RIDEREVURfkeynum() { tostk(readkey_full >> 8); }
void RIDEREVURfkeyctrl() { push_truth(readkey_shifts & 2); }
void RIDEREVURfkeyalt() { push_truth(readkey_shifts & 4); }
void RIDEREVURfkeyshift() { push_truth(readkey_shifts & 1); }

void RIDEREVURkeytouch() {
  cupdate();
  push_truth(xkbhit() != 0);
}

void RIDEREVURclear_keybuf() {
  cupdate();
  xclear_keybuf();
}

void RIDEREVURreadln() {
  if (!room_main(1)) return;
  char* line = reinterpret_cast<char*>(buf_xxa);
  cupdate();
  kgets(line, 255);
  int n = recent_xgets_len;
  if (n < 0) n = 0;
  push_bytes(reinterpret_cast<const uint8_t*>(line), n);
}

namespace {
const WordBinding bind_key("key", RIDEREVURkey);
const WordBinding bind_keynum("keynum", RIDEREVURkeynum);
const WordBinding bind_fkeynum("fkeynum", RIDEREVURfkeynum);
const WordBinding bind_fkeyctrl("fkeyctrl", RIDEREVURfkeyctrl);
const WordBinding bind_fkeyalt("fkeyalt", RIDEREVURfkeyalt);
const WordBinding bind_fkeyshift("fkeyshift", RIDEREVURfkeyshift);
const WordBinding bind_keytouch("keytouch", RIDEREVURkeytouch);
const WordBinding bind_clear_keybuf("clear_keybuf", RIDEREVURclear_keybuf);
const WordBinding bind_readln("readln", RIDEREVURreadln);
}  // namespace
