// plumaroo-own-folders NAME PROGRAM [ARGUMENT...]: runs a test that is not a test program's in folders of its own.

#include "support/OwnFolders.h"

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fputs("Usage: plumaroo-own-folders NAME PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    const auto folder = support::enterOwnFolders(argv[1]);
    std::printf("The test's files are in %s\n", folder.c_str());
    std::fflush(stdout);
    ::execvp(argv[2], argv + 2);
    std::perror(argv[2]);
    return 127;
}
