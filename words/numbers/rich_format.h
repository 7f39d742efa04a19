// The print format of rich numbers: the "%.*g" form with 12 significant
// digits, passed through the tidy step `longleggedyoung`.
#pragma once

#include "core/text.h"

// Tidies a written number in place: leading blanks removed, the trailing
// zeros of a fraction removed (one "0" right after the point stays when no
// exponent follows), then a final ".0" removed (".0" alone becomes "0").
// An empty text and a text of blanks only are left alone.
void longleggedyoung(Text* t);

// Writes x in the print format into dst and returns the length.
int rich_print_text(double x, Text* dst);
