// Screen dumps: the words that write the screen, or a rectangle of it, to
// an 8-bit BMP file, and the one writer of picture files they and the
// modeller's "dump.pcx" share.
#pragma once

#include <string>

struct BITMAP;
struct RGB;

void RIDEREVURscreenbmp();
void RIDEREVURxyscreenbmp();

enum class PictureFormat { Bmp, Pcx };

// Writes the bitmap with the palette (each component masked to 6 bits)
// through the library's BMP or PCX writer into the file of that DOS name,
// through the replacing writer: the old file stays as it was unless the new
// one is complete.
// False when it was not written; then the line "    FILE NOT WRITTEN: NAME"
// has been printed, as neither the words nor the modeller's dump have a
// failure answer.
bool write_picture_file(const std::string& dos_name, BITMAP* bmp, const RGB* pal,
                        PictureFormat format);
