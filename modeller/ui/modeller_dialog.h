// The `modeller` dialog: its items, its run and the keys passed to it from
// stdin, and the popups run over it (modeller_dialog.cpp).
#pragma once

#include <allegro.h>

#include "platform/dialog_player.h"

inline constexpr int kModellerItems = 45;
extern DIALOG modeller[kModellerItems + 1];
int layoutscreen_proc(int msg, DIALOG* d, int c);
void APPROVEtriang();  // runs the modeller dialog until it closes
void single_dialog_pass();
// Opens the dialog full screen and leaves its player open after one update
// (a player already open is shut down first); freefeatures shuts it down
// (nothing when none is open).
void enablefeatures();
void freefeatures();
bool features_open();
int dump_screen();  // Ctrl-Z: the screen written to "dump.pcx"
int quitter();      // Esc: closes the modeller dialog
// Runs a popup dialog centred on the screen with the focus on an item; the
// index of the item that closed it, or -1 (Esc).
int run_popup_dialog(DIALOG* d, int focus);
// The same at the dialog's own place.
int run_popup_dialog_in_place(DIALOG* d, int focus);
