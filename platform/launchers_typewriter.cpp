// The typewriter QIL (the platform's full-screen editor) and `wordstar`,
// which copies a user text to the editor's folder, opens the editor and
// offers to copy it back. The copies ask first (y/n; Esc answers n).
#include "core/console.h"
#include "core/screen_modes.h"
#include "core/stacks.h"
#include "core/word_registry.h"
#include "host/builtin_commands.h"
#include "host/dos_commands.h"
#include "platform/launchers.h"

namespace {

constexpr const char* kStars = "************************************************************";

void print_lines(std::initializer_list<const char*> lines) {
  for (const char* line : lines) dos_puts(line);
}

// Takes nothing from the stack: it shows the introduction, runs the editor, then prints how to
// move the finished text.
void RIDEREVURqil() {
  RIDEREVURtxt();
  print_lines({kStars, "WELCOME TO QIL\n",
               "This is one of the MANY self-documenting freeware typewriters",
               "inside the keldovan platform. By pressing F4 then F10 you come",
               "to Pennor' editor. Type something, save with F1. Reopen with CTRL-O.",
               "If you move a text from \\PENNOR24\\QIL-TXT to \\YOURTEXT ",
               "you can later on open it in QIL by typing a colon in front of ",
               "its name then WORDSTAR. For instance :HI WORDSTAR will open HI.TXT.",
               "Please press SPACE to go on to start this unusual but smooth typewriter.",
               "Look for function keys on how to do things; this one is not mouseoriented.",
               "Also only very standard PCs videocards show all the functions it advertises.",
               "Have great writing! Hints for other typewriters: TALLIS E GRIFFO", kStars});
  // Holds the introduction on the screen until a key is pressed; without it the editor would start
  // at once.
  read_key_by_mode();
  host::dos_system("\\pennor24\\pennor24");
  // The folder is set again because the editor may have left another one current.
  host::dos_system("cd \\keldo\\keldovan");
  clear_screen_by_mode();
  print_lines({kStars, "You might wonder how to move a text file in the platform. ",
               "There is a long overview over some of the ways at the U menu ",
               "if you type U1. In addition, there are graphical file managers",
               "here. But here's one good way, good to learn, good to know: ",
               "Type U press ENTER, and press ENTER after each line. ",
               "Type CD \\PENNOR24\\QIL-TXT  and I hope you find the \\ key.",
               "Type MVFILE MYDOC1.TXT \\YOURTEXT    if your file is MYDOC1.TXT ",
               "Type then TARNEL88 to return to this area where you can type ",
               "something like  :MYDOC1 WORDSTAR  each time you wish QIL ",
               "to work on it. It will offer to copy the file back and forth for you.", kStars});
}

// The paths are built from the name and handed to the listing and the
// copies as they are: a name with blanks or ">" stays one path.
void RIDEREVURwordstar() {
  std::vector<std::string> op;
  // Checked before anything else, so with an empty stack the word changes neither screen nor
  // files. It also guarantees that the pop below succeeds and op[0] exists.
  if (morenow < 1) return;
  RIDEREVURtxt();
  pop_operands(1, op);
  // The extension is added to whatever name was given: HI becomes \PENNOR24\QIL-TXT\HI.txt, while
  // HI.txt would become HI.txt.txt. Both paths share the one name, so the same file is meant in
  // each folder.
  const std::string edited = "\\PENNOR24\\QIL-TXT\\" + op[0] + ".txt";
  const std::string yours = "\\YOURTEXT\\" + op[0] + ".txt";
  dos_puts(kStars);
  // Both places are listed before the first question, so the user can see whether the copy would
  // meet an earlier version in QIL-TXT.
  host::dos_dir(edited);
  print_lines({kStars, "Above you can see whether an (earlier?) version of the",
               "requested file .txt already exists in QIL-TXT."});
  dos_puts(kStars);
  host::dos_dir(yours);
  print_lines({kStars, "Above here is listed the requested file, if it exists.",
               "If you have a .txt document in YOURTEXT as named ",
               "which you wish to copy to QIL-TXT, so that ",
               "by pressing function keys F4 F10 inside PENNOR ",
               "you can access it with CTRL-O and edit and save by F1",
               "Then answer Y now. After exiting PENNOR, you will get",
               "the option of copying it back into \\YOURTEXT.", kStars});
  // This copy goes from YOURTEXT to the editor's folder and must come before the editor starts, or
  // the text would not be there to open.
  host::dos_copy_asking(yours, "\\PENNOR24\\QIL-TXT");
  // Starts whatever the answer was, and without the file name: the user opens the text from inside
  // the editor.
  host::dos_system("\\pennor24\\pennor24");
  host::dos_system("cd \\keldo\\keldovan");
  // Listed again because the editor may have created or changed the file since the first listing.
  host::dos_dir(edited);
  print_lines({kStars, "Do you wish to copy the doc from QIL-TXT to YOURTEXT?",
               "--after that, you are back in TARNEL88; you can also type E",
               "or, in veskcode, U51, for further edit (to mention some),",
               "You might also use the function TOHTML to convert a .TXT file to .HTM.", kStars});
  // The reverse of the first copy. Answering n leaves the edited text in QIL-TXT only, and the one
  // in YOURTEXT as it was.
  host::dos_copy_asking(edited, "\\YOURTEXT");
  // Comes last, since the listing and the question must stay readable until the answer is given.
  clear_screen_by_mode();
}

const WordBinding bind_qil("qil", RIDEREVURqil);
const WordBinding bind_wordstar("wordstar", RIDEREVURwordstar);

}  // namespace
