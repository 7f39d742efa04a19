// Finding one text in another, and replacing what was found. A start
// below 1 searches from the first character.
#include <cstdint>
#include <cstring>

#include "core/stacks.h"
#include "core/text.h"
#include "core/word_registry.h"
#include "words/texts/text_rules.h"
#include "words/texts/text_word_support.h"
#include "words/texts/text_words.h"

using namespace textwords;

// ( t f start -- t pos )
void RIDEREVURfinl() {
  if (!holds(3)) return;
  int32_t start = fromstk();
  if (start < 1) start = 1;
  const int pos = finlfromstartpos(top(), stk(morenow - 1), start);
  pop_text();
  tostk(pos);
}

// ( t f start new -- t' pos ): the first f at or after start becomes new.
// pos is where f was found (0 for nowhere), also when the result would
// have passed 250 characters and t was kept as it was.
void RIDEREVURrepl() {
  if (!holds(4)) return;
  const int it = morenow - 3;
  const Text* nw = top();
  int32_t start = tolongint(stk(morenow - 1));
  if (start < 1) start = 1;
  const Text* f = stk(morenow - 2);
  Text* t = stk(it);
  const int pos = finlfromstartpos(f, t, start);
  if (pos != 0) {
    const int L = t[0], Lf = f[0], Ln = nw[0];
    if (Ln == Lf) {
      std::memcpy(t + pos, nw + 1, static_cast<size_t>(Lf));
    } else if (L - Lf + Ln <= BUILD_LIMIT) {
      uint8_t joined[256];
      std::memcpy(joined, t + 1, static_cast<size_t>(pos - 1));
      std::memcpy(joined + pos - 1, nw + 1, static_cast<size_t>(Ln));
      std::memcpy(joined + pos - 1 + Ln, t + pos + Lf, static_cast<size_t>(L - (pos - 1) - Lf));
      rebuild(it, joined, L - Lf + Ln);
    }
  }
  pop_text();  // new
  pop_text();  // start
  pop_text();  // f
  tostk(pos);
}

namespace {
const WordBinding bind_finl("finl", RIDEREVURfinl);
const WordBinding bind_repl("repl", RIDEREVURrepl);
}  // namespace
