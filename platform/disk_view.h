// The disk view: the file selector shown over the backdrop picture
// "/SORREL5/SCRSAVER/FOLDBACK.BMP" with its own palette; afterwards screen,
// palette and pointer are as they were. The words `framefolders`,
// `framedir` and `resetframedir` work on the path buffer
// currentfilepathetc2, which keeps the last place between runs.
#pragma once

// Runs the disk view on a path buffer of at least 80 bytes. Non-zero when a
// name was chosen. In text mode nothing happens and the result is 0.
int framefolders(char* path);

// Clears the screen, homes the console cursor, saves the live palette into
// a_palette5 and shows the backdrop (with its palette, into a_palette7).
void cls_and_save_pal();
// Clears the screen and sets the palette saved in a_palette5.
void cls_and_restore_pal();

// A disk view for saving: 1 when the chosen path may be written (it does
// not exist, or "Yes" to overwriting it), 0 when cancelled or "BACK"; "No"
// asks again.
int do_savefiledialog(char* path);

void RIDEREVURframefolders();
void RIDEREVURframedir();
void RIDEREVURresetframedir();
