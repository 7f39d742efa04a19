// Clock and pause words.
#pragma once

// Handlers for words, declared without parameters or results, so signatures show no operands.
void RIDEREVURticks();
void RIDEREVURsolaris();
void RIDEREVURreadtheclock();
void RIDEREVURclocks();
void RIDEREVURseconds();
void RIDEREVURclocks_per_sec();
void RIDEREVURgoodpause();
void RIDEREVURsecs();
void RIDEREVURminutes();
