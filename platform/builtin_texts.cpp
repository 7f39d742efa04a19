#include "platform/builtin_texts.h"

#include "core/console.h"
#include "core/screen_modes.h"
#include "core/word_registry.h"
#include "host/dos_commands.h"
#include "platform/builtin_texts_data.h"

void print_about_text() {
  for (int i = 0; i < 9; i++) {
    dos_printf("\n%s", builtin_texts::kAboutLines[i]);
    if (i == 6) dos_printf("\n\n\n");
  }
}

void version() {
  RIDEREVURtxt();
  host::dos_system("\\keldo\\keldovan\\vorlik");
  print_about_text();
}

void RIDEREVURhi() { dos_puts("HI. THE TARNEL88 PROGRAMMING LANGUAGE IS ON."); }

void RIDEREVURenter() {
  dos_puts("\n\nWhen it says press ENTER it means press the lineshift button.\n");
}

void RIDEREVURstars() { dos_puts("************************************************************"); }

void RIDEREVURthanks() { dos_puts("\nYOU'RE WELCOME."); }

// The first two essays are shown on the graphics screen's console and leave
// graphics mode on (when it could be set; else they print in text mode).
void RIDEREVURorlen() {
  RIDEREVURgraph();
  dos_printf("%s", builtin_texts::kOrlen);
}

void RIDEREVURopendoors() {
  RIDEREVURgraph();
  dos_printf("%s", builtin_texts::kOpendoors);
}

// The last two wait for one key, then leave graphics mode whatever it was.
void RIDEREVUReight() {
  dos_printf("%s", builtin_texts::kEight);
  xgetch();
  RIDEREVURtxt_force();
}

void RIDEREVURmi() {
  dos_printf("%s", builtin_texts::kMi);
  xgetch();
  RIDEREVURtxt_force();
}

namespace {
const WordBinding bind_hi("hi", RIDEREVURhi);
const WordBinding bind_enter("enter", RIDEREVURenter);
const WordBinding bind_stars("stars", RIDEREVURstars);
const WordBinding bind_thanks("thanks", RIDEREVURthanks);
const WordBinding bind_orlen("orlen", RIDEREVURorlen);
const WordBinding bind_opendoors("opendoors", RIDEREVURopendoors);
const WordBinding bind_eight("eight", RIDEREVUReight);
const WordBinding bind_mi("mi", RIDEREVURmi);
}  // namespace
