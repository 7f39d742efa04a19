#include "core/scanner.h"

#include <cstring>

#include "core/console.h"
#include "core/definitions.h"
#include "core/performer.h"
#include "core/reset.h"
#include "core/stacks.h"
#include "core/work_texts.h"

int currentpos_intextline = 1;
int tl_textline_len = 0;
int a_long_remark = 0;
int a_remark = 0;
int commalistcounter = 0;
void (*nextword_highproc)() = naturiststrand;

void naturiststrand() {}

namespace {
inline bool is_separator(uint8_t c) { return c == 32 || c == 10 || c == 13 || c == 8; }

void set_word(int from, int to) {  // positions from..to of textline, inclusive
  int n = to - from + 1;
  if (n < 0) n = 0;
  std::memcpy(nextword + 1, textline + from, static_cast<size_t>(n));
  nextword[0] = static_cast<uint8_t>(n);
}

// The closing-brace search from position j: the position of the brace that
// closes a text, its complement when the brace starts a remark ("}*"), or
// -1. A doubled brace inside stands for one: the second is deleted from the
// line.
int closing_brace(int j) {
  for (;;) {
    int len = textline[0];
    int q = -1;
    for (int i = j; i <= len; ++i)
      if (textline[i] == '}') {
        q = i;
        break;
      }
    if (q < 0) return -1;
    if (q == len) return q;
    if (textline[q + 1] == '*') return ~q;
    if (textline[q + 1] != '}') return q;
    deletech(textline, q + 1);
    j = q + 1;
  }
}
}  // namespace

int lookfor_textline_slashconvert(int p) { return closing_brace(p); }

void textline_nextword() {
  if (a_long_remark) {
    if (currentpos_intextline < 1 || currentpos_intextline > tl_textline_len) {
      nextword[0] = 0;
      return;
    }
    int found = -1;
    for (int i = currentpos_intextline; i <= textline[0]; ++i)
      if (textline[i] == '{') {
        found = i;
        break;
      }
    if (found < 0) return;
    currentpos_intextline = found + 2;
    a_long_remark = 0;
  }
  a_remark = 0;
  tl_textline_len = textline[0];
  int p = currentpos_intextline < 1 ? tl_textline_len + 1 : currentpos_intextline;
  while (p <= tl_textline_len && is_separator(textline[p])) ++p;
  if (p > tl_textline_len) {
    nextword[0] = 0;
    currentpos_intextline = p;
    return;
  }
  if (textline[p] == '}') {
    int q = closing_brace(p + 1);
    tl_textline_len = textline[0];
    if (q == -1) {
      telln_cstr("    }...WITHOUT }?  ");
      nextword[0] = 0;
      nextwordcf[0] = 0;
      chichi();
      return;
    }
    if (q < 0) {
      currentpos_intextline = ~q + 3;
      a_remark = -1;
      return;
    }
    set_word(p, q);
    currentpos_intextline = q + 1;
    return;
  }
  if (textline[p] == '\'') {
    int q = -1;
    for (int i = p + 1; i <= tl_textline_len; ++i)
      if (textline[i] == '\'') {
        q = i;
        break;
      }
    if (q < 0) {
      telln_cstr("   '...WITHOUT ' ?  ");
      nextword[0] = 0;
      return;
    }
    set_word(p, q);
    currentpos_intextline = q + 1;
    return;
  }
  int e = p;
  while (e <= tl_textline_len && !is_separator(textline[e])) ++e;
  set_word(p, e - 1);
  currentpos_intextline = e <= tl_textline_len ? e + 1 : tl_textline_len + 1;
}

bool is_number_form(const Text* w) {
  int n = w[0];
  if (n == 0) return false;
  uint8_t c = w[1];
  if (c >= '0' && c <= '9') return true;
  return n >= 2 && (c == '-' || c == '+' || c == '.') && w[2] != '.';
}

void RIDEREVURsign_comma() {
  if (!push_bytes(nextword + 1, nextword[0] - 1)) return;
  ++commalistcounter;
}

void RIDEREVURsign_slash() {
  int n = nextword[0];
  if (n < 2 || nextword[n] != '}') return;
  push_bytes(nextword + 2, n - 2);
}

void RIDEREVURsign_colon() { push_bytes(nextword + 2, nextword[0] - 1); }

namespace {
double rich_of_rest(const Text* w) {
  Text rest[256];
  printtext2(w, 2, w[0] - 1, rest);
  return w[0] < 2 ? 0.0 : leanrichenlightened(rest);
}
int32_t int_of_rest(const Text* w) {
  Text rest[256];
  printtext2(w, 2, w[0] - 1, rest);
  return w[0] < 2 ? 0 : tolongint(rest);
}
}  // namespace

void RIDEREVURsign_dollar() {
  if (!room_rich(1)) return;
  richstk[++richstkptr] = rich_of_rest(nextword);
}

void awaken_number() { push_text(nextword); }

void RIDEREVURsign_wave() {
  if (!room_simple(1)) return;
  simplestk[++simplestkptr] = int_of_rest(nextword);
}

void RIDEREVURsign_pointup() {
  if (!room_var(1)) return;
  varstk[++varstkptr] = int_of_rest(nextword);
}

void RIDEREVURsign_apostroph() {
  int n = nextword[0];
  if (n < 2 || nextword[n] != '\'') return;
  uint8_t c = 0;
  if (n > 2) {
    Text inner[256];
    printtext2(nextword, 2, n - 2, inner);
    c = static_cast<uint8_t>(tolongint(inner) & 0xFF);
  }
  push_bytes(&c, 1);
}

void compile_highstuff_into_func(const Text* word) {
  int n = word[0];
  uint8_t c = n ? word[1] : 0;
  if (c == ':') {
    compile_chars_literal(lovers_string_func, word + 2, n - 1);
    return;
  }
  if (c == '$') {
    double d = rich_of_rest(word);
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    NOWSUCCESS(lovers_rich_num_func);
    storerich(static_cast<int32_t>(static_cast<uint32_t>(bits)),
              static_cast<int32_t>(static_cast<uint32_t>(bits >> 32)));
    return;
  }
  if (c == '~' || c == '^') {
    NOWSUCCESS(c == '~' ? lovers_simple_num_func : lovers_var_num_func);
    NOWSUCCESS(int_of_rest(word));
    return;
  }
  if (c == '}' && n >= 2 && word[n] == '}') {
    compile_chars_literal(lovers_string_func, word + 2, n - 2);
    return;
  }
  if (c == '\'' && n >= 3 && word[n] == '\'') {
    // Each character between the apostrophes counts as a digit, unchecked.
    uint32_t v = 0;
    for (int i = 2; i < n; ++i) v = v * 10u + static_cast<uint32_t>(word[i] - 48);
    NOWSUCCESS(lovers_string_func);
    NOWSUCCESS(1);
    NOWSUCCESS(static_cast<int32_t>(v));
    return;
  }
  telln(aspace);
  tell(aspace);
  tell(word);
  telln_cstr("  ?");
  chichi();
}
