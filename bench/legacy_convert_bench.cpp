// Converting an older ".lut" lesson of 2,000 cards to ".lesx", beside its
// floor measured in the same run: reading the same cards from the ".lesx"
// that the conversion wrote (goal: at most 2 times). The conversion reads
// the ".lut", writes the ".lesx" and renames the source. The lesson is an
// English-Russian one: questions and transcriptions in code page 1252,
// answers in 1251. Beside the times, the fresh memory pages each one
// touched (the fewest of its runs): where the system is slow to give a
// page, they weigh on the times.
// The conversion flushes the new file to disk before it renames the source,
// as every save does; where that flush takes longer than the whole read, the
// figures are given once more for a folder in memory (/dev/shm), where it
// costs nothing: the conversion's own work beside the read.
//
// Usage: legacy_convert_bench [folder]   (default: a new folder under $TMPDIR or /tmp,
//                                          then one in /dev/shm)
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <functional>
#include <string>

#include "bench/bench_support.h"
#include "lesson/lesson_files.h"
#include "lesson/open_lesson.h"

namespace {

constexpr int kCards = 2000;

// The 32 header lines (question and comment fonts in character set 0, code
// page 1252; the answer font in 204, code page 1251) and five lines per
// card, with letters outside ASCII in every text.
std::string LutFile() {
    std::string text = "lut\neng\nrus\nVerbes \xE0 particule\nBenchmark\n01.02.2009\n\n\n\n20\n";
    for (const char* charset : {"0", "204", "0"})
        text += std::string("Arial\n0\n0\n0\n0\n0\n") + charset + "\n";
    text += "0\n";
    for (int i = 0; i < kCards; ++i) {
        const std::string n = std::to_string(i);
        text += "to take part in something, caf\xE9 " + n + "\n";
        text += "[te\xEFk p\xE2:t] \xAB" + n + "\xBB\n";
        // "принимать участие в чём-либо"
        text +=
            "\xEF\xF0\xE8\xED\xE8\xEC\xE0\xF2\xFC \xF3\xF7\xE0\xF1\xF2\xE8\xE5 \xE2 "
            "\xF7\xB8\xEC-\xEB\xE8\xE1\xEE " +
            n + "\n";
        text += std::to_string(i % 4) + "\n" + std::to_string(i % 7 - 3) + "\n";
    }
    return text;
}

long MinorFaults() {
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// work, counting the fresh pages it touches into fewest.
std::function<void()> CountingFaults(std::function<void()> work, long& fewest) {
    fewest = -1;
    return [work = std::move(work), &fewest] {
        const long before = MinorFaults();
        work();
        const long faults = MinorFaults() - before;
        if (fewest < 0 || faults < fewest) fewest = faults;
    };
}

struct Figures {
    double convert = 0, read = 0;
    long convertFaults = 0, readFaults = 0;
};

// Converts the lesson in folder several times, then reads the converted
// cards back as many times.
Figures Measure(const std::string& folder, const std::string& bytes) {
    const std::string lut = folder + "/bench.lut";
    const std::string lesx = folder + "/bench.lesx";
    const std::string bak = lut + ".bak";
    const int runs = 9;
    Figures f;
    OpenLesson converted;
    auto convertLesson = [&] {
        LessonFiles files(converted);
        if (!files.ConvertLutLesson()) std::exit(1);
    };
    auto putBackLut = [&] {
        ::unlink(lesx.c_str());
        ::unlink(bak.c_str());
        int fd = ::open(lut.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || !bench::WriteAll(fd, bytes) || ::close(fd) != 0) std::exit(1);
        converted.Clear();
        converted.Path = lut;
    };
    f.convert = bench::Time(runs, CountingFaults(convertLesson, f.convertFaults), putBackLut);
    if (converted.Cards.size() != kCards || converted.Path != lesx) {
        std::fprintf(stderr, "the conversion gave %zu cards in %s\n", converted.Cards.size(),
                     converted.Path.c_str());
        std::exit(1);
    }

    OpenLesson readBack;
    auto readLesx = [&] {
        if (!LessonFiles(readBack).ReadLesxLesson()) std::exit(1);
    };
    auto clearLesson = [&] {
        readBack.Clear();
        readBack.Path = lesx;
    };
    f.read = bench::Time(runs, CountingFaults(readLesx, f.readFaults), clearLesson);
    if (readBack.Cards != converted.Cards) {
        std::fprintf(stderr, "the \".lesx\" read back differs from the conversion\n");
        std::exit(1);
    }
    ::unlink(lesx.c_str());
    ::unlink(bak.c_str());
    ::unlink(lut.c_str());
    return f;
}

void Print(const char* where, const Figures& f) {
    std::printf(
        "  %s: convert %7.2f ms   read the same cards from \".lesx\" %7.2f ms   ratio %.2f "
        "(goal <= 2)\n",
        where, f.convert, f.read, f.convert / f.read);
    std::printf("    fresh pages touched: convert %ld, read %ld\n", f.convertFaults, f.readFaults);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::string folder = argc > 1 ? argv[1] : bench::TempFolder("legacy_convert_bench");
    const std::string bytes = LutFile();
    std::printf("\".lut\" lesson of %d cards in code pages 1252 and 1251, %.0f kB\n", kCards,
                bytes.size() / 1024.0);
    Print("on disk", Measure(folder, bytes));
    if (argc <= 1) ::rmdir(folder.c_str());
    // The same in a folder in memory, where flushing the new file to disk
    // costs nothing: the conversion's own work beside the read.
    if (argc <= 1 && ::access("/dev/shm", W_OK) == 0) {
        char memory[] = "/dev/shm/legacy_convert_bench.XXXXXX";
        if (::mkdtemp(memory)) {
            Print("in memory", Measure(memory, bytes));
            ::rmdir(memory);
        }
    }
    return 0;
}
