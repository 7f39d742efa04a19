// The words that run the platform's fixed commands: listers, editors, a
// Forth system, menus and the folder words. Each prepares the screen, runs
// its commands through the command-line reader and tidies the console.
#include "core/console.h"
#include "core/screen_modes.h"
#include "core/word_registry.h"
#include "host/conio.h"
#include "host/dos_commands.h"
#include "platform/launchers.h"

// With conio, new colours apply only to what is written afterwards, so callers set them before
// they clear or print.
void apply_console_colours() {
  host::textcolor(TEXTCOLOR);
  host::textbackground(TEXTBACKGROUND);
}

// Any nonzero solidcursorflag picks the solid cursor; zero gives the normal one.
void apply_cursor_shape() {
  host::_setcursortype(solidcursorflag ? host::_SOLIDCURSOR : host::_NORMALCURSOR);
}

// Text mode comes first and the clear last, so the screen is cleared with the colours and cursor
// already set. The path names no drive, so only the folder changes. Besides being the word `fixf`,
// this is the After::Fix step of the table below.
void RIDEREVURfixf() {
  RIDEREVURtxt();
  host::dos_system("cd \\keldo\\keldovan");
  apply_console_colours();
  apply_cursor_shape();
  clear_screen_by_mode();
}

namespace {

// What happens to the screen before the commands run. TextIfGraphics leaves a screen that is
// already in text mode as it is, so earlier output stays visible.
enum class Before { Nothing, TextMode, ForcedText, TextIfGraphics };
// What happens once the commands are done. Clear only wipes the screen, while Fix also restores
// the folder, the colours and the cursor.
enum class After { Nothing, Clear, Fix, ForcedText, ForcedTextClear };

struct FixedCommand {
  Before before;
  // Run in array order. An entry that gives one command leaves the second slot null: {"TIME"}
  // becomes "TIME" and nullptr, and run_fixed skips the null.
  const char* commands[2];
  After after;
};

// The results of the commands are not looked at, so the closing step runs even after a command
// that failed.
void run_fixed(const FixedCommand& c) {
  switch (c.before) {
    case Before::Nothing:
      break;
    case Before::TextMode:
      RIDEREVURtxt();
      break;
    case Before::ForcedText:
      RIDEREVURtxt_force();
      break;
    case Before::TextIfGraphics:
      if (landscape_on) RIDEREVURtxt();
      break;
  }
  // The order matters where the second command depends on the first, as in kTallis, whose CD must
  // come before WORD.
  for (const char* command : c.commands)
    if (command) host::dos_system(command);
  switch (c.after) {
    case After::Nothing:
      break;
    case After::Clear:
      clear_screen_by_mode();
      break;
    case After::Fix:
      RIDEREVURfixf();
      break;
    case After::ForcedText:
      RIDEREVURtxt_force();
      break;
    case After::ForcedTextClear:
      RIDEREVURtxt_force();
      clear_screen_by_mode();
      break;
  }
}

// The procedure of a word with its fixed commands.
template <const FixedCommand& C>
void fixed() {
  // Each FixedCommand used as the template argument gives a separate function without parameters,
  // which can be bound to a word like a handwritten procedure. The argument is a reference, so the
  // entries must be objects with static storage, as the constants below are.
  run_fixed(C);
}

constexpr FixedCommand kTime{Before::TextMode, {"TIME"}, After::Nothing};
constexpr FixedCommand kContrib{Before::TextMode, {"contrib"}, After::Nothing};
constexpr FixedCommand kVorlik{Before::TextMode, {"\\keldo\\keldovan\\vorlik"}, After::Nothing};
constexpr FixedCommand kDir{Before::TextMode, {"lss"}, After::Nothing};
// The one entry that asks for text mode only when landscape_on is set.
constexpr FixedCommand kLs{Before::TextIfGraphics, {"lsyt"}, After::Nothing};
constexpr FixedCommand kStdfolder{Before::Nothing, {"CD \\KELDO\\KELDOVAN"}, After::Nothing};
// A lighter `fixf`: it changes folder and clears, but leaves mode, colours and cursor alone.
constexpr FixedCommand kMinifixf{Before::Nothing, {"cd \\keldo\\keldovan"}, After::Clear};
constexpr FixedCommand kHiew{Before::TextMode, {"U17"}, After::Fix};
constexpr FixedCommand kTallisflow{Before::TextMode, {"u51"}, After::Fix};
// WORD starts in the RESOURCS folder; the Fix step then moves back to \keldo\keldovan.
constexpr FixedCommand kTallis{
    Before::TextMode, {"CD \\KELDO\\KELDOVAN\\RESOURCS", "WORD"}, After::Fix};
constexpr FixedCommand kVolksource{
    Before::TextMode,
    {"\\keldo\\setedit\\bin\\setedit +1 \\keldo\\keldovan\\TARNEL88.CPP"},
    After::Clear};
constexpr FixedCommand kE{Before::TextMode, {"e"}, After::Clear};
constexpr FixedCommand kMossel{Before::TextMode, {"\\keldo\\keldovan\\mossel"}, After::Clear};
constexpr FixedCommand kGriffo{Before::TextMode, {"\\keldo\\keldovan\\griffo"}, After::Clear};
constexpr FixedCommand kDocs{Before::TextMode,
                             {"\\keldo\\setedit\\bin\\setedit +1 \\keldo\\keldovan\\volkdoc.txt"},
                             After::Clear};
constexpr FixedCommand kDjgpp{Before::TextMode,
                              {"\\keldo\\setedit\\bin\\setedit +1 \\keldo\\keldovan\\djgpp.txt"},
                              After::Clear};
constexpr FixedCommand kBrelt{Before::ForcedText, {"MORE \\BRELT.TXT"}, After::Nothing};
constexpr FixedCommand kForth{
    Before::ForcedText, {"\\keldo\\keldovan\\frt"}, After::ForcedTextClear};
constexpr FixedCommand kAllegro{
    Before::ForcedText, {"\\keldo\\keldovan\\allegro"}, After::ForcedTextClear};
// Text mode is entered the ordinary way but forced afterwards, without a clear, so this entry asks
// for no wiping of what is left on the screen.
constexpr FixedCommand kQuarle{Before::TextMode, {"quarle"}, After::ForcedText};

// `your` prints its heading between text mode and the listing.
void RIDEREVURyour() {
  RIDEREVURtxt();
  dos_puts("\n\n\nTHE CONTENTS OF THE FOLDER YOURTEXT:\n");
  host::dos_system("DR \\YOURTEXT\\*.*");
}

const WordBinding bind_time("time", fixed<kTime>);
const WordBinding bind_your("your", RIDEREVURyour);
const WordBinding bind_contrib("contrib", fixed<kContrib>);
const WordBinding bind_vorlik("vorlik", fixed<kVorlik>);
const WordBinding bind_dir("dir", fixed<kDir>);
const WordBinding bind_ls("ls", fixed<kLs>);
const WordBinding bind_stdfolder("stdfolder", fixed<kStdfolder>);
// Shares its entry with `stdfolder`, so a change to kStdfolder changes both words.
const WordBinding bind_bigvideorefresh("bigvideorefresh", fixed<kStdfolder>);
const WordBinding bind_minifixf("minifixf", fixed<kMinifixf>);
const WordBinding bind_fixf("fixf", RIDEREVURfixf);
const WordBinding bind_hiew("hiew", fixed<kHiew>);
const WordBinding bind_tallisflow("tallisflow", fixed<kTallisflow>);
const WordBinding bind_tallis("tallis", fixed<kTallis>);
const WordBinding bind_volksource("volksource", fixed<kVolksource>);
const WordBinding bind_e("e", fixed<kE>);
const WordBinding bind_mossel("mossel", fixed<kMossel>);
const WordBinding bind_griffo("griffo", fixed<kGriffo>);
const WordBinding bind_docs("docs", fixed<kDocs>);
const WordBinding bind_djgpp("djgpp", fixed<kDjgpp>);
const WordBinding bind_brelt("brelt", fixed<kBrelt>);
const WordBinding bind_forth("forth", fixed<kForth>);
const WordBinding bind_allegro("allegro", fixed<kAllegro>);
const WordBinding bind_quarle("quarle", fixed<kQuarle>);

}  // namespace
