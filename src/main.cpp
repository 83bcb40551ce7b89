#include "cli/command_line.h"

int main(int argc, char** argv) {
    return kd2::runCommandLine(argc, argv);
}
