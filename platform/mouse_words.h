// Mouse words: the pointer's 1-based place, its buttons, its motion, and the
// pointer shown or hidden.
#pragma once

void RIDEREVURmousexy();
void RIDEREVURmouseclick();
void RIDEREVURmouseclickr();
void RIDEREVURmmotion();
void RIDEREVURshowmouse();
void RIDEREVURunshowmouse();
