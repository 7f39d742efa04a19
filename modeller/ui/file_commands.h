// The file commands of the modeller's "&Mesh" menu: "&Open" (load_tri),
// "&Save" (save_tri), "Save se&Lected" (save_selected_tri) and "Save &As"
// (save_triangles_as). Files are chosen with the file selector behind
// modeller_hooks.framefolders on the one path buffer `lovelypathways`;
// messages are the alert boxes behind modeller_hooks.alert and alert3.
#pragma once

// The selector's path: 512 bytes, "\YOURTEXT\" at start, kept for the whole
// run, so every selector opens where the previous one left it.
inline constexpr int kPathBufferSize = 512;
extern char lovelypathways[kPathBufferSize];

// The file-name part of a path (after its last "/" or "\").
const char* file_name_part(const char* path);
// True when the file-name part's extension (after its last ".") is RAW in
// any case.
bool has_raw_extension(const char* path);
