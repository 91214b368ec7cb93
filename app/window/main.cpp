/*
 * Hands the process's arguments to RunProgram and returns its exit code.
 */
#include "app/window/run_program.h"

int main(int argc, char** argv) { return skorvik::RunProgram(argc, argv); }
