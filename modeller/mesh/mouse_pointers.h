// The modeller's mouse pointers: its own pointer picture, shown while it is
// idle, and the busy pointer that long mesh operations switch on before their
// work and off after it (waiting_call ... waiting_done). Calls are not
// counted: the first waiting_done switches the pointer off.
//
// The busy timer runs on Allegro's timer thread, so its callback only counts;
// every sprite change is made here, on the main thread.
#pragma once

#include <atomic>

struct BITMAP;

// The program's pointer, 10 columns by 16 rows, row by row: 'x' black,
// '.' white, blank transparent.
extern const char balletfeet_pointer_data[161];
// The program's own pointer (made by the modeller's set-up with
// create_pointer(balletfeet_pointer_data, 10, 16, 0)).
extern BITMAP* balletfeet_pointer;
// The busy pictures. None is ever given a bitmap, so showing one shows
// Allegro's default arrow.
extern BITMAP* resize_pointer_v;
extern BITMAP* resize_pointer_h;
extern BITMAP* resize_pointer_d2;

// Step counter 0..3 of the busy timer, written only by wait_proc.
extern std::atomic<int> wait_counter;
// 1 while the busy pointer is on.
extern int waiting;
// 1 when the busy timer was installed and must be removed.
extern int ok_timer;

// Period of the busy timer in ticks of the 1193181 Hz clock: 125 ms.
inline constexpr long kBusyTimerPeriod = 149147;

// A new w x h 8-bit bitmap drawn from a character picture: kind 0 reads it
// row by row, kind 1 column by column, kind 2 row by row mirrored left to
// right. Needs Allegro running; null when the bitmap cannot be made.
BITMAP* create_pointer(const char* picture, int w, int h, int kind);

// Busy pointer on: installs the busy timer (or, when it cannot be installed,
// shows resize_pointer_v), waiting = 1.
void waiting_call();
// Busy pointer off: removes the timer when it was installed, shows
// balletfeet_pointer, waiting = 0.
void waiting_done();
// The busy timer's callback: counts wait_counter round 0..3.
void wait_proc();
// Marks the end of wait_proc's code for the set-up's memory lock.
void wait_proc_end();

// What the pointer code asks of Allegro. The defaults call Allegro when it is
// running and do nothing (the install fails) when it is not; tests put their
// own in.
struct PointerDriver {
  // install_int_ex: 0 on success.
  int (*install_timer)(void (*proc)(), long period);
  // remove_int.
  void (*remove_timer)(void (*proc)());
  // set_mouse_sprite.
  void (*set_sprite)(BITMAP* sprite);
};
extern PointerDriver pointer_driver;
PointerDriver default_pointer_driver();
