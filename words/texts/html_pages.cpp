// `tohtml`: a text file "%s.txt" becomes the page "%s.htm". The text goes
// in as it is (no escaping); an empty line becomes a paragraph holding a
// non-breaking space.
#include <string>

#include "core/stacks.h"
#include "core/word_registry.h"
#include "words/texts/memory_file_words.h"
#include "words/texts/text_file_support.h"

namespace {

void writehtmlheader(textfiles::Output& o, const char* name) {
  o.write(std::string("<html>\n<head>\n<title>") + name + "</title>\n");
  o.write("<body bgcolor=\"#FFFFFF\" text=\"#000000\"\n");
  o.write("link=\"#0000FF\" vlink=\"#0000FF\"\n");
  o.write("alink=\"#0000FF\">\n\n<font ");
  o.write("face=\"Courier New, Courier, Arial\" size=\"3\">\n");
}

}  // namespace

// ( name -- )
void RIDEREVURtohtml() {
  if (morenow < 1 || top()[0] == 0) return;
  const textfiles::Name n = textfiles::pop_name();
  const std::string htm = std::string(n.s) + ".htm";
  const std::string txt = std::string(n.s) + ".txt";
  FILE* in = textfiles::open_input(txt);
  if (!in) return;
  textfiles::Output o;
  if (!o.open(htm)) {
    std::fclose(in);
    return;
  }
  writehtmlheader(o, n.s);
  // Set while the last thing written was a line end.
  bool line_end = false;
  int prev = ' ';
  for (;;) {
    const int b = std::fgetc(in);
    if (b == EOF || b == 0xFF) break;
    if (b == '\r' || (b == '\n' && prev != '\r')) {
      o.write(line_end ? "\n<p>&nbsp;</p>\n" : "\n");
      line_end = !line_end;
    } else if (b != '\n') {
      o.put(b);
      line_end = false;
    }
    prev = b;
  }
  o.write("\n\n\n<p>&nbsp;</p><p>&nbsp;</p>\n");
  o.write("<p>&nbsp;</p></font>\n</body>\n");
  o.write("</html>\n\n\n");
  std::fclose(in);
  o.close();
}

namespace {
const WordBinding bind_tohtml("tohtml", RIDEREVURtohtml);
}  // namespace
