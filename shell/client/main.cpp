#include "shell/startup/client_main.h"

int main(int argc, char** argv) { return shell::RunClient(argc, argv); }
