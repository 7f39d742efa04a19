// The commands the system runs on its own where no command line is given:
// the platform's sibling programs it only names. They do not exist on Linux;
// their stand-in names are chosen here, once. A missing one is skipped
// silently; one refused because another user could have put it there is
// skipped too, with the one line on stderr that names it.
#pragma once

struct StandIns {
  // The acknowledgement sounds before a typed line, 1..12 (0 unused).
  const char* acknowledgements[13];
  // The screen saver's outside demo slots, 1..10 (0 unused).
  const char* demo_slots[11];
  // The platform greeting's programs: its greeting, the say program with its
  // phrase, and the voice.
  const char* greeting;
  const char* greeting_say;
  const char* greeting_voice;
};

extern const StandIns kStandIns;
