/*
 * Hands the command line to tarnel88_main, whose result becomes the exit status.
 */
#include "core/startup.h"

int main(int argc, char** argv) { return tarnel88_main(argc, argv); }
