// Start-up of the whole program, offscreen, each figure beside its floor
// measured in the same run (medians of interleaved starts):
// - time from starting "mnemorion" to the main window's first paint, against
//   a minimal Qt window's first paint: with no lesson (goal: at most 1.5
//   times) and with a 10,000-card last lesson (goal: at most 2.5 times);
// - time to the first paint, which shows the first card, with a
//   100,000-card last lesson, against a process that only loads the file
//   with bare TinyXML (bench/tinyxml_load; goal: at most 0.25 times);
// - resident memory of the whole program at that paint with the
//   100,000-card lesson open, against the lesson file's size (goal: at most
//   3 times).
// The program reports its first paint when MNEMORION_BENCH_FIRST_PAINT is
// set (app/entry.cpp). Each start gets its own temporary home.
//
// Usage: startup_bench
//        startup_bench --lessons <folder>   (only writes the two lessons, for
//                                            profiling a start by hand)
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "lesson/lesson_files.h"

extern char** environ;

namespace {

struct Start {
    double ms = -1;  // to the first paint; -1 when none came
    long rssKb = 0;
    long peakKb = 0;
};

// The minimal window: what any Qt program needs for its first paint.
class PaintReporter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            std::printf("painted %ld %ld\n", bench::StatusKb("VmRSS"), bench::StatusKb("VmHWM"));
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }
};

// With text, a window also sets up the desktop's fonts (not part of the
// floor; shown beside it for what it costs).
int MinimalWindow(int argc, char** argv, bool withText) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(572, 589);
    if (withText) (new QLabel("Mnemorion", &window))->move(20, 20);
    PaintReporter reporter;
    window.installEventFilter(&reporter);
    window.show();
    return app.exec();
}

// A home of its own, as the tests have, with a last lesson when given.
std::vector<std::string> Environment(const std::string& root, const std::string& lesson) {
    for (const char* d : {"", "/home", "/home/Documents", "/data", "/data/Tarvelium",
                          "/data/Tarvelium/Lexivant", "/config", "/cache", "/runtime"})
        ::mkdir((root + d).c_str(), 0700);
    FILE* ini = std::fopen((root + "/data/Tarvelium/Lexivant/config.ini").c_str(), "wb");
    std::fprintf(ini, "[User]\r\nDictionary Directory=%s\r\nInterface Language=eng\r\n",
                 lesson.c_str());
    std::fclose(ini);
    std::vector<std::string> env;
    const char* replaced[] = {"HOME=",
                              "XDG_",
                              "QT_QPA_PLATFORM=",
                              "SDL_AUDIODRIVER=",
                              "DISPLAY=",
                              "WAYLAND_DISPLAY=",
                              "DBUS_SESSION_BUS_ADDRESS=",
                              "LANG=",
                              "LC_"};
    for (char** e = environ; *e; ++e) {
        bool keep = true;
        for (const char* r : replaced) keep = keep && std::strncmp(*e, r, std::strlen(r)) != 0;
        if (keep) env.push_back(*e);
    }
    for (std::string v :
         {"HOME=" + root + "/home", "XDG_DATA_HOME=" + root + "/data",
          "XDG_CONFIG_HOME=" + root + "/config", "XDG_CACHE_HOME=" + root + "/cache",
          "XDG_RUNTIME_DIR=" + root + "/runtime", "XDG_DOCUMENTS_DIR=" + root + "/home/Documents"})
        env.push_back(v);
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("SDL_AUDIODRIVER=dummy");
    env.push_back("LANG=C.UTF-8");
    env.push_back("MNEMORION_BENCH_FIRST_PAINT=1");
    return env;
}

// Runs program (with one argument, when given) and waits for its first line:
// "painted <resident kB> <peak kB>" or "loaded".
Start Run(const std::string& program, const char* argument, const std::vector<std::string>& env) {
    std::vector<char*> envp;
    for (const std::string& v : env) envp.push_back(const_cast<char*>(v.c_str()));
    envp.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0) return {};
    const auto start = bench::Clock::now();
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        char* args[] = {const_cast<char*>(program.c_str()), const_cast<char*>(argument), nullptr};
        ::execve(program.c_str(), args, envp.data());
        ::_exit(127);
    }
    ::close(out[1]);
    Start result;
    std::string line;
    pollfd p{out[0], POLLIN, 0};
    while (line.find('\n') == std::string::npos && ::poll(&p, 1, 120000) > 0) {
        char buf[256];
        ssize_t n = ::read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        line.append(buf, static_cast<size_t>(n));
    }
    if (line.rfind("painted", 0) == 0 || line.rfind("loaded", 0) == 0) {
        std::chrono::duration<double, std::milli> took = bench::Clock::now() - start;
        result.ms = took.count();
        std::sscanf(line.c_str(), "painted %ld %ld", &result.rssKb, &result.peakKb);
    }
    ::close(out[0]);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return result;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::string WriteLesson(const std::string& root, int cards) {
    OpenLesson lesson;
    bench::Fill(lesson, cards, false);
    lesson.Path = root + "/lesson_" + std::to_string(cards) + ".lesx";
    LessonFiles files(lesson);
    if (!files.SaveLesxLesson()) std::exit(1);
    return lesson.Path;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--minimal-window") == 0)
        return MinimalWindow(argc, argv, false);
    if (argc > 1 && std::strcmp(argv[1], "--text-window") == 0)
        return MinimalWindow(argc, argv, true);
    if (argc > 2 && std::strcmp(argv[1], "--lessons") == 0) {
        std::printf("%s\n%s\n", WriteLesson(argv[2], 10000).c_str(),
                    WriteLesson(argv[2], 100000).c_str());
        return 0;
    }
    char self[4096];
    ssize_t len = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (len <= 0) return 1;
    self[len] = 0;
    const std::string folder = std::string(self).substr(0, std::string(self).rfind('/') + 1);
    const std::string program = folder + "mnemorion";
    const std::string tinyxml = folder + "tinyxml_load";
    const std::string root = bench::TempFolder("startup_bench");
    // The lessons and homes go at the end, whichever way the run ends.
    struct Cleanup {
        std::string folder;
        ~Cleanup() { std::filesystem::remove_all(folder); }
    } cleanup{root};

    const std::string lesson10k = WriteLesson(root, 10000);
    const std::string lesson100k = WriteLesson(root, 100000);
    const int runs = 11;
    std::vector<double> minimal, text, empty, with10k;
    for (int i = 0; i < runs; ++i) {
        const std::string home = root + "/run" + std::to_string(i);
        ::mkdir(home.c_str(), 0700);
        minimal.push_back(Run(self, "--minimal-window", Environment(home + "a", "")).ms);
        text.push_back(Run(self, "--text-window", Environment(home + "d", "")).ms);
        empty.push_back(Run(program, nullptr, Environment(home + "b", "")).ms);
        with10k.push_back(Run(program, nullptr, Environment(home + "c", lesson10k)).ms);
    }
    if (Median(minimal) < 0 || Median(with10k) < 0 || Median(empty) < 0) {
        std::fprintf(stderr, "a start reported no first paint\n");
        return 1;
    }
    std::printf("first paint, median of %d starts, offscreen\n", runs);
    std::printf("  minimal Qt window                  %7.1f ms\n", Median(minimal));
    std::printf(
        "  (with a line of text, so with the desktop's fonts set up: %.1f ms, ratio %.2f)\n",
        Median(text), Median(text) / Median(minimal));
    std::printf("  mnemorion, no lesson               %7.1f ms   ratio %.2f (goal <= 1.5)\n",
                Median(empty), Median(empty) / Median(minimal));
    std::printf("  mnemorion, 10,000-card last lesson %7.1f ms   ratio %.2f (goal <= 2.5)\n",
                Median(with10k), Median(with10k) / Median(minimal));

    struct stat st;
    ::stat(lesson100k.c_str(), &st);
    const double fileMb = static_cast<double>(st.st_size) / (1 << 20);
    const int bigRuns = 5;
    std::vector<double> bare, big;
    Start last;
    for (int i = 0; i < bigRuns; ++i) {
        bare.push_back(Run(tinyxml, lesson100k.c_str(), Environment(root + "/tinyxml", "")).ms);
        last = Run(program, nullptr, Environment(root + "/big" + std::to_string(i), lesson100k));
        big.push_back(last.ms);
    }
    if (Median(bare) < 0 || Median(big) < 0) {
        std::fprintf(stderr, "the 100,000-card lesson was not loaded or shown\n");
        return 1;
    }
    std::printf("first card shown, 100,000-card last lesson of %.1f MB, median of %d starts\n",
                fileMb, bigRuns);
    std::printf("  a process loading it with bare TinyXML %7.1f ms\n", Median(bare));
    std::printf("  mnemorion                              %7.1f ms   ratio %.2f (goal <= 0.25)\n",
                Median(big), Median(big) / Median(bare));

    const Start without = Run(program, nullptr, Environment(root + "/bare", ""));
    if (without.ms < 0) return 1;
    std::printf("resident memory at first paint, 100,000-card lesson\n");
    std::printf("  resident %7.1f MB = %.2f x the file (goal <= 3); peak %.1f MB = %.2f x\n",
                last.rssKb / 1024.0, last.rssKb / 1024.0 / fileMb, last.peakKb / 1024.0,
                last.peakKb / 1024.0 / fileMb);
    std::printf("  (the program without a lesson: resident %.1f MB)\n", without.rssKb / 1024.0);
    return 0;
}
