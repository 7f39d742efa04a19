// What the text-file words share: file names taken from the main stack, the
// copy rule that reads an input and hands each character to a per-character
// operation, and the output file that never overwrites one of the inputs
// while they are read.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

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

// An output file opened for writing in text mode. When it is also one of
// the inputs (the same file after the case-blind mapping), it is written to
// a temporary file beside it that replaces it at close, so no input is
// lost; otherwise it is written in place.
class Output {
 public:
  // `inputs` are the DOS names of the word's inputs. False when the name is
  // empty or the file does not open.
  bool open(const std::string& dos_name, const std::vector<std::string>& inputs);
  FILE* file() const { return f_ ? f_ : replacing_.file(); }
  bool put(int c) { return std::fputc(c, file()) != EOF; }
  bool write(const std::string& s) { return std::fputs(s.c_str(), file()) >= 0; }
  // Closes; true when every write and the close worked. A temporary file
  // then takes the output's place; after a failure it is removed and the
  // output keeps what it held.
  bool close();
  ~Output();

 private:
  FILE* f_ = nullptr;                // written in place
  host::ReplacingWriter replacing_;  // or through a temporary file
};

}  // namespace textfiles
