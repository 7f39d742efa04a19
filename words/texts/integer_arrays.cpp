// The integer array words (`%make` .. `%free`) and the matrix cell words
// `gmatrix` and `pmatrix`. Operands come from the main stack by the integer
// reading rule and are freed as they are read; a result is a fresh number
// text. A handle that names no live array, or an index or count that leaves
// the array's block, is consumed and changes nothing: nothing is stored,
// pushed or printed.
#include <cstdint>
#include <cstdlib>

#include "core/console.h"
#include "core/int32_arith.h"
#include "core/stacks.h"
#include "core/word_registry.h"
#include "words/texts/array_cells.h"
#include "words/texts/memory_file_words.h"

namespace A = int32_arith;

namespace {

// 1 + (r mod max) for max > 0, else 0; one draw of rand() per element.
int32_t random_element(int32_t max) { return max > 0 ? 1 + rand() % max : 0; }

void fill_random(int32_t* w, int32_t count, int32_t max) {
  for (int32_t i = 1; i <= count; ++i) w[i] = random_element(max);
}

// ( k h -- ): every element of h combined with k.
template <typename F>
void each_with_factor(F f) {
  if (morenow < 2) return;
  const int32_t h = fromstk();
  const int32_t k = fromstk();
  int32_t count;
  int32_t* w = arrays::elements(h, count);
  if (!w) return;
  for (int32_t i = 1; i <= count; ++i) w[i] = f(w[i], k);
}

}  // namespace

// ( n -- h )
void RIDEREVURsignarray_make() {
  if (morenow < 1) return;
  const int32_t n = fromstk();
  tostk(arrays::make(n));
}

// ( n max -- h )
void RIDEREVURsignarray_rffg() {
  if (morenow < 2) return;
  const int32_t max = fromstk();
  const int32_t n = fromstk();
  const int32_t h = arrays::make(n);
  if (h) fill_random(mem::raw32(static_cast<uint32_t>(h)), n, max);
  tostk(h);
}

// ( h max -- )
void RIDEREVURsignarray_newrffg() {
  if (morenow < 2) return;
  const int32_t max = fromstk();
  const int32_t h = fromstk();
  int32_t count;
  if (int32_t* w = arrays::elements(h, count)) fill_random(w, count, max);
}

// ( h -- )
void RIDEREVURsignarray_empty() {
  if (morenow < 1) return;
  const int32_t h = fromstk();
  int32_t count;
  if (int32_t* w = arrays::elements(h, count))
    for (int32_t i = 1; i <= count; ++i) w[i] = 0;
}

// ( h lo hi -- ): each element lo + (r mod (hi - lo + 1)). The divisor is
// computed in 64 bits; only a divisor of 0 (hi = lo - 1) is refused.
void RIDEREVURsignarray_rffgrange() {
  if (morenow < 3) return;
  const int32_t hi = fromstk();
  const int32_t lo = fromstk();
  const int32_t h = fromstk();
  const int64_t span = static_cast<int64_t>(hi) - lo + 1;
  if (span == 0) return;
  int32_t count;
  int32_t* w = arrays::elements(h, count);
  if (!w) return;
  for (int32_t i = 1; i <= count; ++i) {
    const int64_t v = lo + static_cast<int64_t>(rand()) % span;
    w[i] = A::wrap(static_cast<uint32_t>(v));
  }
}

// ( h level -- )
void RIDEREVURsignarray_levelbeneath() {
  if (morenow < 2) return;
  const int32_t level = fromstk();
  const int32_t h = fromstk();
  int32_t count;
  if (int32_t* w = arrays::elements(h, count))
    for (int32_t i = 1; i <= count; ++i)
      if (w[i] < level) w[i] = 0;
}

// ( h -- )
void RIDEREVURsignarray_reverse() {
  if (morenow < 1) return;
  const int32_t h = fromstk();
  int32_t count;
  int32_t* w = arrays::elements(h, count);
  if (!w) return;
  for (int32_t i = 1, j = count; i < j; ++i, --j) {
    const int32_t t = w[i];
    w[i] = w[j];
    w[j] = t;
  }
}

// ( h -- ): "a, b, c" and a newline, straight to the console; nothing at
// all for a count of 0.
void RIDEREVURsignarray_see() {
  if (morenow < 1) return;
  const int32_t h = fromstk();
  int32_t count;
  const int32_t* w = arrays::elements(h, count);
  if (!w || count <= 0) return;
  dos_printf("%d", w[1]);
  for (int32_t i = 2; i <= count; ++i) dos_printf(", %d", w[i]);
  dos_printf("\n");
}

void RIDEREVURsignarray_factoradd() { each_with_factor(A::add); }
void RIDEREVURsignarray_factorsub() { each_with_factor(A::sub); }
void RIDEREVURsignarray_factormul() { each_with_factor(A::mul); }
// A divisor of 0 counts as 1; INT_MIN by -1 wraps as the integer words do.
void RIDEREVURsignarray_factordiv() { each_with_factor(A::div); }
void RIDEREVURsignarray_factormod() { each_with_factor(A::mod); }

// ( h -- n )
void RIDEREVURsignarray_length() {
  if (morenow < 1) return;
  const int32_t h = fromstk();
  int32_t n;
  if (arrays::get(h, 0, n)) tostk(n);
}

// ( i h -- v )
void RIDEREVURsignarray_get() {
  if (morenow < 2) return;
  const int32_t h = fromstk();
  const int32_t i = fromstk();
  int32_t v;
  if (arrays::get(h, i, v)) tostk(v);
}

// ( v i h -- )
void RIDEREVURsignarray_put() {
  if (morenow < 3) return;
  const int32_t h = fromstk();
  const int32_t i = fromstk();
  const int32_t v = fromstk();
  arrays::put(h, i, v);
}

namespace {

// ( j i h -- ): exchanges elements i and j when `when(element i, element j)`.
template <typename F>
void exchange_if(F when) {
  if (morenow < 3) return;
  const int32_t h = fromstk();
  const int32_t i = fromstk();
  const int32_t j = fromstk();
  int32_t a, b;
  if (!arrays::get(h, i, a) || !arrays::get(h, j, b) || !when(a, b)) return;
  arrays::put(h, i, b);
  arrays::put(h, j, a);
}

}  // namespace

void RIDEREVURsignarray_switch() {
  exchange_if([](int32_t, int32_t) { return true; });
}

// Afterwards element i >= element j.
void RIDEREVURsignarray_gtswitch() {
  exchange_if([](int32_t a, int32_t b) { return a < b; });
}

// ( h -- ): frees an array, or a block from `getmem`; anything else, and a
// block already freed, is left alone.
void RIDEREVURsignarray_free() {
  if (morenow < 1) return;
  const int32_t h = fromstk();
  mem::release(static_cast<uint32_t>(h), mem::K_ARRAY | mem::K_RAW);
}

// ( x y m -- v )
void RIDEREVURgmatrix() {
  if (morenow < 3) return;
  const int32_t m = fromstk();
  const int32_t y = fromstk();
  const int32_t x = fromstk();
  int32_t v;
  if (arrays::cell_get(m, x, y, v)) tostk(v);
}

// ( v x y m -- )
void RIDEREVURpmatrix() {
  if (morenow < 4) return;
  const int32_t m = fromstk();
  const int32_t y = fromstk();
  const int32_t x = fromstk();
  const int32_t v = fromstk();
  arrays::cell_put(m, x, y, v);
}

namespace {
const WordBinding bind_make("%make", RIDEREVURsignarray_make);
const WordBinding bind_rffg("%rffg", RIDEREVURsignarray_rffg);
const WordBinding bind_newrffg("%newrffg", RIDEREVURsignarray_newrffg);
const WordBinding bind_empty("%empty", RIDEREVURsignarray_empty);
const WordBinding bind_rffgrange("%rffgrange", RIDEREVURsignarray_rffgrange);
const WordBinding bind_levelbeneath("%levelbeneath", RIDEREVURsignarray_levelbeneath);
const WordBinding bind_reverse("%reverse", RIDEREVURsignarray_reverse);
const WordBinding bind_see("%see", RIDEREVURsignarray_see);
const WordBinding bind_factoradd("%factoradd", RIDEREVURsignarray_factoradd);
const WordBinding bind_factorsub("%factorsub", RIDEREVURsignarray_factorsub);
const WordBinding bind_factormul("%factormul", RIDEREVURsignarray_factormul);
const WordBinding bind_factordiv("%factordiv", RIDEREVURsignarray_factordiv);
const WordBinding bind_factormod("%factormod", RIDEREVURsignarray_factormod);
const WordBinding bind_length("%length", RIDEREVURsignarray_length);
const WordBinding bind_get("%get", RIDEREVURsignarray_get);
const WordBinding bind_put("%put", RIDEREVURsignarray_put);
const WordBinding bind_switch("%switch", RIDEREVURsignarray_switch);
const WordBinding bind_gtswitch("%gtswitch", RIDEREVURsignarray_gtswitch);
const WordBinding bind_free("%free", RIDEREVURsignarray_free);
const WordBinding bind_gmatrix("gmatrix", RIDEREVURgmatrix);  // also gm
const WordBinding bind_pmatrix("pmatrix", RIDEREVURpmatrix);  // also pm
}  // namespace
