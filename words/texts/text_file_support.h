// What the text-file words share: file names taken from the main stack, the
// copy rule that reads an input and hands each character to a per-character
// operation, and the output file that replaces the old one only when it is
// complete.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/stacks.h"
#include "host/files.h"
#include "words/numbers/stack_listings.h"

namespace textfiles {

// A file name as the runtime library gets it: the characters of a text,
// NUL-terminated.
struct Name {
  char s[256] = {0};
  bool empty() const { return s[0] == 0; }
};

// The characters of the text in slot i (no change to the stack).
Name name_in_slot(int i);
// Pops the top text as a name and frees it.
Name pop_name();

// Opens a file for reading in DOS text mode (CRLF read as one LF); nullptr
// for an empty name or a file that does not open.
FILE* open_input(const Name& n);
FILE* open_input(const std::string& dos_name);

// The copy-rule state: the character being delivered is `ch14`; `ch13` the
// byte read before it.
extern int ch13;

// The copy rule over `in`, which it closes: the end of the file and a byte
// 0xFF end the input; CR, CR LF and a lone LF each deliver one '\n'; every
// other byte is delivered as it is. `deliver` gets each character (also in
// ch14) and answers false to stop the reading at once.
template <typename Deliver>
void read_varia(FILE* in, Deliver deliver) {
  ch13 = ' ';
  ch14 = ' ';
  for (;;) {
    const int b = std::fgetc(in);
    if (b == EOF || b == 0xFF) break;
    bool more = true;
    if (b == '\r' || (b == '\n' && ch13 != '\r')) {
      ch14 = '\n';
      more = deliver(ch14);
    } else if (b != '\n') {
      ch14 = b;
      more = deliver(ch14);
    }
    ch13 = b;
    if (!more) break;
  }
  std::fclose(in);
}

// An output file, written through the replacing writer: the old file (which
// may also be one of the word's inputs) keeps its contents until the new
// ones are complete. The words that write one have no failure answer, so a
// file that is not written is reported with the line
// "    FILE NOT WRITTEN: NAME" (NAME as the word made it), and the word goes
// on.
class Output {
 public:
  // False, and reported, when the name is empty or the file cannot be
  // written.
  bool open(const std::string& dos_name);
  FILE* file() const { return writer_.file(); }
  bool put(int c) { return std::fputc(c, file()) != EOF; }
  bool write(const std::string& s) { return std::fputs(s.c_str(), file()) >= 0; }
  // Puts the new file in place; false, and reported, when a write, the
  // close or the replacing failed (the old file then stays as it was).
  bool close();

 private:
  std::string name_;
  host::ReplacingWriter writer_;  // an output never closed is abandoned
};

}  // namespace textfiles
