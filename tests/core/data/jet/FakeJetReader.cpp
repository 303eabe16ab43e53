// A stand-in for kartavia-jetread that misbehaves as its TABLE argument says:
// hang (ignoring the polite stop), crash, eat (memory without end), flood
// (an endless stream), garbage, quiet (ends well without a word).
#include "core/data/engine/jet/JetStream.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

int main(int argc, char **argv)
{
    const char *mode = argc > 2 ? argv[2] : "";
    std::fwrite(JetStream::Magic, 1, sizeof JetStream::Magic, stdout);
    std::fflush(stdout);
    if (!std::strcmp(mode, "hang")) {
        std::signal(SIGTERM, SIG_IGN);
        for (;;)
            pause();
    }
    if (!std::strcmp(mode, "crash"))
        std::abort();
    if (!std::strcmp(mode, "eat")) {
        std::vector<char *> blocks;
        for (;;) {
            char *block = static_cast<char *>(std::malloc(1 << 20));
            if (!block)
                std::abort();
            std::memset(block, 1, 1 << 20);
            blocks.push_back(block);
        }
    }
    if (!std::strcmp(mode, "flood")) {
        static char chunk[1 << 16];
        std::memset(chunk, 'R', sizeof chunk);
        for (;;)
            std::fwrite(chunk, 1, sizeof chunk, stdout);
    }
    if (!std::strcmp(mode, "garbage")) {
        const char bytes[] = {'T', 3, 0, 0, 0, 'a', 'b', 'c', '\xff', '\xff', '\xff', '\x7f'};
        std::fwrite(bytes, 1, sizeof bytes, stdout);
        return 0;
    }
    return 0; // quiet
}
