// The polygon editor behind the "NEW MESH" button and the lathe's question.
#pragma once

#include <allegro.h>

// The canvas while the editor is open: draw_poly draws into poly2bmp, the
// canvas item shows its copy poly1bmp.
extern BITMAP* poly1bmp;
extern BITMAP* poly2bmp;

// One run of the editor, from opening to closing: 1 when a maker was called.
int do_poly_dialog();
// Lays the editor out for a canvas of w x h pixels.
void set_polygon_dialog_sizes(int w, int h);
// Asks for the number of lathe segments: 1 when a value above 2 was taken.
int do_lathe_dialog();

int polyview_proc(int msg, DIALOG* d, int c);
int clearall_button_proc(int msg, DIALOG* d, int c);
int clearcycle_button_proc(int msg, DIALOG* d, int c);
int lathepoly_button_proc(int msg, DIALOG* d, int c);
// Clears poly2bmp, draws the axes (150), normalises the closed cycles and
// draws them: the outline and open cycles in 255, holes in 127, points as
// circles in 1.
void draw_poly();
