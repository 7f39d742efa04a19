// The commands of the modeller's shortcut items, menu entries and panel
// buttons. Each is a dialog callback: it runs its dialog (if any), saves the
// undo file where the command does, calls its worker in modeller/mesh/,
// refreshes what changed and returns D_O_K.
#pragma once

#include <allegro.h>

// ---- Commands on the mesh and its selection (mesh_commands.cpp) ----
// Ctrl-S select all, Ctrl-U unselect all, Ctrl-I invert the selection,
// Tab / Shift-Tab move every selected entry to the next / previous vertex,
// Ctrl-A mark and Ctrl-K unmark the selected vertices.
int do_select_all();
int do_unselect_all();
int do_invert_selection();
int tabbedshiftselected();
int do_mark_selected();
int do_unmark_selected();
// 'o' orients the whole mesh (busy pointer on); Ctrl-E reverses the
// selected triangles.
int do_try_orient();
int do_reverse_selected();
// Ctrl-M "&Meld selected" (no undo file) and Ctrl-W "meld coincident
// vertices" (its dialog, then apply_meld_coincident: the undo save, the meld
// with the dialog's tolerance and scope, the refresh).
int do_meld_selected_cmd();
int do_meld_coincident_cmd();
int apply_meld_coincident();
// "&Get back, maybe": the undo file read back (an alert when it cannot be
// read); returns 0, which keeps the dialog running.
int do_get_undo();
// File "&New (ERASE)", edit "delete all" and the "@" word's operation 222:
// the live mesh emptied (erase_live_mesh), then, in a graphics mode, the
// refresh. Nothing is asked.
int business_is_rejuvenation();

// ---- The other commands, each in the command file of its tool ----
// (edit_commands.cpp, deformation_commands.cpp, reduce_commands.cpp,
// extrude_command.cpp, subdivision_commands.cpp, file_commands.cpp; the
// "NEW MESH" button's procedure in polygon_editor.cpp).
int do_make_triangle();
int do_delete_triangle();
int do_delete_selected_triangles();
int do_dup_selected();
int do_reflect_selected();
int do_reduce_one();
int do_extrude_selected();
int do_divide();
int do_smoothsubdivide();
int do_delete_selected();
int do_snap();
int do_cleanup_loose_vertices();
int do_make_copy_of_selected();
int do_paste_copy();
int do_detach_selected();
int load_tri();
int save_tri();
int save_selected_tri();
int save_triangles_as();
int do_around_point();
int do_perturb();
int do_wave();
int do_ripples();
int do_twist();
int do_bend();
int poly_button_proc(int msg, DIALOG* d, int c);
