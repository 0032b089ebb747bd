// Placeholder until the resource compiler lands.
#include <cstdio>
int main(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (argv[i][0] == '-' && argv[i][1] == 'o') { std::FILE* f = std::fopen(argv[i + 1], "wb"); if (f) std::fclose(f); }
    return 0;
}
