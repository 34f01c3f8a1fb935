// Not a benchmark: the floor of bench/startup_bench with a big lesson, a
// process that does nothing but load one file with bare TinyXML. It prints
// "loaded" once the document is in memory and ends at once.
//
// Usage: tinyxml_load <file>
#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    auto* doc = new TiXmlDocument;  // left to the end of the process
    if (!doc->LoadFile(argv[1])) return 1;
    std::printf("loaded\n");
    std::fflush(stdout);
    std::_Exit(0);
}
