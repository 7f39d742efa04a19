// Words that print the language's fixed texts, and the about text that the
// platform greeting shows.
#pragma once

// Text mode, the about program "\keldo\keldovan\vorlik", then the about text.
void version();
// The about text alone: nine lines, each after a newline.
void print_about_text();

void RIDEREVURhi();
void RIDEREVURenter();
void RIDEREVURstars();
void RIDEREVURthanks();
void RIDEREVURorlen();
void RIDEREVURopendoors();
void RIDEREVUReight();
void RIDEREVURmi();
