#include "platform/sound_words.h"

#include "core/stacks.h"
#include "core/text.h"
#include "core/word_registry.h"
#include "host/speaker.h"

// tone ( n -- ): above 0 the speaker sounds at n hertz until the next tone;
// 0 or less silences it.
void RIDEREVURtone() {
  if (morenow < 1) return;
  const int32_t n = tolongint(top());
  pop_text();
  host::sound(n > 0 ? n : 0);
}

namespace {
const WordBinding bind_tone("tone", RIDEREVURtone);
}  // namespace
