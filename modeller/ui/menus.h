// The modeller's menus and the panel buttons that open them (menus.cpp).
#pragma once

#include <allegro.h>

extern MENU top_menu[];
extern MENU file_menu[];
extern MENU edit_menu[];
extern MENU options_menu[];
extern MENU transform_menu[];
extern MENU reflect_menu[];
extern MENU mousemodeflat_menu[];
extern MENU mousemode3d_menu[];
extern MENU shading_palette_menu[];
extern MENU vipassana_child_menu[];
int do_transform_menu();
int transform_icon_proc(int msg, DIALOG* d, int c);
int redraw_all_button_proc(int msg, DIALOG* d, int c);
int orientedlighting();  // 'f': flips the 3D view's lighting rule (highcontrast)
// The count of entries of a menu (to its end marker).
int menu_length(const MENU* m);
