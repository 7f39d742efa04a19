// The text-file words that read with the copy rule: `alreadyfile`, the
// appending words, `file2upc`, `txt2new` and `countlines`. An input that
// does not open is not reported: the word simply does less. An output that
// is not written is (see textfiles::Output).
#include <cstdint>
#include <string>
#include <vector>

#include "core/performer.h"
#include "core/stacks.h"
#include "core/word_registry.h"
#include "host/dos_paths.h"
#include "host/files.h"
#include "words/texts/memory_file_words.h"
#include "words/texts/text_file_support.h"

using textfiles::Name;
using textfiles::Output;

// The counters of `countlines`: lines, length of the word being read,
// characters, words.
int tantra6 = 0, tantra7 = 0, tantra8 = 0, tantra9 = 0;
// The filter word of `txt2new`.
int32_t p21r_tantra = 0;

namespace {

// ( in1 .. inN out -- ): out = the inputs one after the other; a missing
// input after the first is skipped.
void append_files(int inputs) {
  if (morenow < inputs + 1) return;
  const Name out = textfiles::pop_name();
  std::vector<std::string> ins(static_cast<size_t>(inputs));
  for (int k = inputs - 1; k >= 0; --k) ins[static_cast<size_t>(k)] = textfiles::pop_name().s;
  FILE* first = textfiles::open_input(ins[0]);
  if (!first) return;
  Output o;
  if (!o.open(out.s)) {
    std::fclose(first);
    return;
  }
  auto write_to_varia = [&o](int c) {
    o.put(c);
    return true;
  };
  textfiles::read_varia(first, write_to_varia);
  for (size_t k = 1; k < ins.size(); ++k)
    if (FILE* in = textfiles::open_input(ins[k])) textfiles::read_varia(in, write_to_varia);
  o.close();
}

}  // namespace

// ( name -- flag ): "y" when the name is a regular file that opens for
// reading.
void RIDEREVURalreadyfile() {
  if (morenow < 1 || top()[0] == 0) return;
  const Name n = textfiles::pop_name();
  bool yes = false;
  if (host::file_info(host::map_dos_path(n.s)).type == host::FileType::File) {
    if (FILE* f = textfiles::open_input(n)) {
      std::fclose(f);
      yes = true;
    }
  }
  push_truth(yes);
}

void RIDEREVURappendix() { append_files(2); }
void RIDEREVURtripendix() { append_files(3); }
void RIDEREVURquadrupendix() { append_files(4); }

// ( in out -- ): out = in with a..z upper-cased.
void RIDEREVURfile2upc() {
  if (morenow < 2) return;
  const Name out = textfiles::pop_name();
  const Name in = textfiles::pop_name();
  FILE* f = textfiles::open_input(in);
  if (!f) return;
  Output o;
  if (!o.open(out.s)) {
    std::fclose(f);
    return;
  }
  textfiles::read_varia(f, [&o](int c) {
    o.put(c >= 'a' && c <= 'z' ? c - 32 : c);
    return true;
  });
  o.close();
}

// ( name w -- ): "%s.NEW" from "%s.TXT", each character through the word at
// warp address w. The word gets the character as a one-character text and
// leaves the character to write as the first of the text on top; an empty
// stack or an empty text writes nothing for that character. A reset during
// the word ends the filter at once.
void RIDEREVURtxt2new() {
  if (morenow < 2) return;
  const int32_t w = fromstk();
  const Name name = textfiles::pop_name();
  if (w <= 0 || name.empty() || !is_warp_address(w)) return;
  p21r_tantra = w;
  const std::string in_name = std::string(name.s) + ".TXT";
  const std::string out_name = std::string(name.s) + ".NEW";
  FILE* in = textfiles::open_input(in_name);
  if (!in) return;
  Output o;
  if (!o.open(out_name)) {
    std::fclose(in);
    return;
  }
  auto perform21relax = [&o](int c) {
    const uint8_t ch = static_cast<uint8_t>(c);
    if (!push_bytes(&ch, 1)) return false;
    performwarp(p21r_tantra);
    if (performingaddress == 0) return false;
    if (morenow >= 1) {
      const Text* t = top();
      if (t[0] >= 1) o.put(t[1]);
      pop_text();
    }
    return true;
  };
  textfiles::read_varia(in, perform21relax);
  o.close();
}

// ( name -- lines words chars ): 0 0 0 when the file does not open. A blank
// or a newline ends a word; a last word with neither after it is not
// counted, and tabs do not separate words.
void RIDEREVURcountlines() {
  if (morenow < 1) return;
  tantra6 = tantra7 = tantra8 = tantra9 = 0;
  const Name n = textfiles::pop_name();
  if (FILE* f = textfiles::open_input(n)) {
    textfiles::read_varia(f, [](int c) {
      ++tantra8;
      if (c == '\n') ++tantra6;
      if (c == ' ' || c == '\n') {
        if (tantra7 > 0) ++tantra9;
        tantra7 = 0;
      } else {
        ++tantra7;
      }
      return true;
    });
  }
  if (tostk(tantra6) && tostk(tantra9)) tostk(tantra8);
}

namespace {
const WordBinding bind_alreadyfile("alreadyfile", RIDEREVURalreadyfile);
const WordBinding bind_appendix("appendix", RIDEREVURappendix);
const WordBinding bind_tripendix("tripendix", RIDEREVURtripendix);
const WordBinding bind_quadrupendix("quadrupendix", RIDEREVURquadrupendix);
const WordBinding bind_file2upc("file2upc", RIDEREVURfile2upc);
const WordBinding bind_txt2new("txt2new", RIDEREVURtxt2new);
const WordBinding bind_countlines("countlines", RIDEREVURcountlines);
}  // namespace
