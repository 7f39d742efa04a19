// What the mesh workers ask of the rest of the program (the alert box, the
// screen mode, the way back to text mode, the end of the program), the
// refreshes of the modeller's dialog that the commands' refresh_views makes,
// and the file selector of the file commands. No worker refreshes a view:
// the refresh hooks are here so that unit tests can record what the
// commands refresh.
// The front end and the core fill these in when they start the modeller;
// unit tests put their own in. The defaults work without the front end: the
// alerts and the screen mode ask Allegro (and are safe when it is not
// running), text mode shuts Allegro down, the program ends with exit(), and
// the refreshes and the file selector are null (nothing to refresh, no
// selector). A null hook is skipped.
#pragma once

struct ModellerHooks {
  // Allegro's alert(): up to three lines, one or two buttons with their keys.
  int (*alert)(const char* s1, const char* s2, const char* s3, const char* b1, const char* b2,
               int c1, int c2);
  // True while a graphics mode is set (the core's landscape_on).
  bool (*graphics_mode_on)();
  // Leaves graphics mode (the core's RIDEREVURtxt).
  void (*text_mode)();
  // Ends the program with this status. It must not return; a hook that does
  // return is followed by exit().
  void (*program_end)(int status);
  // The refreshes of the modeller dialog: the counters, the three flat
  // views, the items' enabling, and the 3D view drawn again (into its pane,
  // or full screen).
  void (*update_numbers)();
  void (*redraw_constructions)();
  void (*showalltheitems)();
  void (*redraw_3d_pane)();
  // Allegro's alert3(): up to three lines, three buttons with their keys;
  // the button chosen, 1, 2 or 3.
  int (*alert3)(const char* s1, const char* s2, const char* s3, const char* b1, const char* b2,
                const char* b3, int c1, int c2, int c3);
  // The file selector (framefolders): edits the 512-byte path buffer in
  // place; non-zero when the user confirmed a file name, which is then in
  // the buffer, 0 when cancelled. Null while no selector is built in.
  int (*framefolders)(char* path);
  // A draw message to the modeller dialog's items from the 3D view pane
  // (item 4) to the end.
  void (*redraw_from_pane4)();
};

extern ModellerHooks modeller_hooks;

// The defaults, for a test or a front end that wants to go back to them.
ModellerHooks default_modeller_hooks();

// Calls a refresh hook when it is set.
inline void call_hook(void (*hook)()) {
  if (hook) hook();
}
