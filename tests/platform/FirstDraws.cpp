// Prints the first draws of a fresh process's generator, for the test that
// two runs differ.
#include "platform/Platform.h"

#include <cstdio>

int main() {
    for (int i = 0; i < 4; ++i) {
        std::printf("%d ", ui::Random(10000));
    }
    std::printf("\n");
    return 0;
}
