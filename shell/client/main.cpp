/*
 * Hands the command line to shell::RunClient and does nothing else.
 */
#include "shell/startup/client_main.h"

int main(int argc, char** argv) { shell::RunClient(argc, argv); }
