/*
 * Hands the arguments to RunProgram and returns its exit status.
 */
#include "program.h"

int main(int argc, char* argv[]) { return lmk::ui::RunProgram(argc, argv); }
