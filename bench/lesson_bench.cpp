// Reading and saving big ".lesx" lessons, each figure beside its floor
// measured in the same run:
// - read time against TinyXML's bare load of the same file and a walk over
//   its tree (goal: at most 0.7 times);
// - peak memory of the read against the file size (goal: at most 3 times),
//   measured in a fresh process of its own;
// - save time against a raw write of the same bytes to a temporary file in
//   the same folder, fsync and rename (goal: at most 1.3 times);
// - the lesson-list dialog showing a folder of 1,000 lessons (each header
//   read, the file grid filled), against reading the first 4 KiB of each
//   file (goal: at most 10 times); beside it, the rows of a lesson list of
//   those 1,000 lessons (Ctrl+O), the first time and again.
//
// Usage: lesson_bench [folder]   (default: a new folder under $TMPDIR or /tmp)
//        lesson_bench --lesson-list [folder]   (the lesson-list figures only,
//                                               for profiling by hand)
// Best run inside a temporary home (tests/run_isolated.sh): the dialog reads
// the settings.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tinyxml.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "dialogs/lesson_list_dialog.h"
#include "lesson/lesson_files.h"
#include "lesson/open_lesson.h"
#include "study/lesson_queue.h"

namespace {

// TinyXML's load of the whole file and a walk over every element and text.
size_t LoadAndWalk(const std::string& path) {
    TiXmlDocument doc;
    if (!doc.LoadFile(path.c_str())) std::exit(1);
    size_t bytes = 0;
    const TiXmlNode* node = &doc;
    while (node) {
        if (const TiXmlText* text = node->ToText()) bytes += text->ValueStr().size();
        if (const TiXmlElement* element = node->ToElement())
            for (const TiXmlAttribute* a = element->FirstAttribute(); a; a = a->Next())
                bytes += a->ValueStr().size();
        if (node->FirstChild()) {
            node = node->FirstChild();
            continue;
        }
        while (node && !node->NextSibling()) node = node->Parent();
        if (node) node = node->NextSibling();
    }
    return bytes;
}

// A raw replace of path: the bytes to a new file beside it, fsync, rename.
void RawReplace(const std::string& path, const std::string& bytes) {
    std::string tmp = path + ".raw";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || !bench::WriteAll(fd, bytes) || ::fsync(fd) != 0 || ::close(fd) != 0 ||
        ::rename(tmp.c_str(), path.c_str()) != 0)
        std::exit(1);
}

// Child modes: the growth of the peak resident memory, in kB, of one read
// in a process that does nothing else.
int MeasurePeak(const char* mode, const std::string& path) {
    // Reset the peak to the present resident size.
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
    const long before = bench::StatusKb("VmRSS");
    if (std::strcmp(mode, "--peak-read") == 0) {
        OpenLesson lesson;
        lesson.Path = path;
        LessonFiles files(lesson);
        if (!files.ReadLesxLesson()) return 1;
    } else {
        LoadAndWalk(path);
    }
    std::printf("%ld\n", bench::StatusKb("VmHWM") - before);
    return 0;
}

long PeakInChild(const char* self, const char* mode, const std::string& path) {
    int out[2];
    if (::pipe(out) != 0) return -1;
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        ::execl(self, self, mode, path.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    char buf[64] = {};
    ssize_t n = ::read(out[0], buf, sizeof buf - 1);
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return n > 0 ? std::atol(buf) : -1;
}

// A folder of count lessons of cards cards each (written plainly, without
// the saves' sync); their paths.
std::vector<std::string> WriteLessonFolder(const std::string& folder, int count, int cards) {
    ::mkdir(folder.c_str(), 0700);
    OpenLesson lesson;
    bench::Fill(lesson, cards, false);
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/lesson_%04d.lesx", i);
        lesson.LessonTitle = QString("Lesson %1").arg(i);
        const std::string bytes = LessonFiles::LesxDocument(lesson);
        const std::string path = folder + name;
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || !bench::WriteAll(fd, bytes) || ::close(fd) != 0) std::exit(1);
        paths.push_back(path);
    }
    return paths;
}

// The floor: the first 4 KiB of each file read.
void ReadBeginnings(const std::vector<std::string>& paths) {
    static char buffer[4096];
    for (const std::string& path : paths) {
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || ::read(fd, buffer, sizeof buffer) <= 0) std::exit(1);
        ::close(fd);
    }
}

void LessonListFigures(const std::string& folder, int cards) {
    const int count = 1000;
    const std::string lessons = folder + "/list_" + std::to_string(cards);
    const std::string empty = folder + "/empty";
    ::mkdir(empty.c_str(), 0700);
    const std::vector<std::string> paths = WriteLessonFolder(lessons, count, cards);
    struct stat st;
    ::stat(paths[0].c_str(), &st);

    const int runs = 5;
    const double floor = bench::Time(runs, [&] { ReadBeginnings(paths); });
    // A new dialog for each run: none has read these headers before.
    TOpenVocs* dialog = nullptr;
    size_t rows = 0;
    const double shown = bench::Time(
        runs,
        [&] {
            dialog->SetFolder(lessons);
            rows = dialog->FileColumns.size();
        },
        [&] {
            delete dialog;
            dialog = new TOpenVocs;
            dialog->show();
            dialog->SetFolder(empty);
            QApplication::processEvents();
        });
    // The same folder once more in the same dialog.
    const double again = bench::Time(
        runs, [&] { dialog->SetFolder(lessons); }, [&] { dialog->SetFolder(empty); });
    // Ctrl+O: the rows of a lesson list of the same lessons.
    std::vector<vocabinfo> list(paths.size());
    for (size_t i = 0; i < paths.size(); ++i) {
        list[i].path = paths[i];
        list[i].active = "true";
    }
    std::vector<vocabinfo> copy;
    delete dialog;
    dialog = new TOpenVocs;
    const double listedFirst = bench::Time(
        1, [&] { ListLessonRows(copy, dialog->LessonHeaderReaders(), nullptr); },
        [&] { copy = list; });
    const double listedAgain = bench::Time(
        runs, [&] { ListLessonRows(copy, dialog->LessonHeaderReaders(), nullptr); },
        [&] { copy = list; });
    delete dialog;
    if (rows != paths.size()) {
        std::fprintf(stderr, "the file grid shows %zu of %zu lessons\n", rows, paths.size());
        std::exit(1);
    }
    std::printf("lesson-list dialog, a folder of %d lessons of %d cards (%.0f kB each)\n", count,
                cards, st.st_size / 1024.0);
    std::printf("  shown  %8.1f ms   reading 4 KiB of each %6.1f ms   ratio %.2f (goal <= 10)\n",
                shown, floor, shown / floor);
    std::printf(
        "  the same folder again %6.1f ms; lesson list of them (Ctrl+O) %6.1f ms, again %6.1f ms\n",
        again, listedFirst, listedAgain);
    for (const std::string& path : paths) ::unlink(path.c_str());
    ::rmdir(lessons.c_str());
    ::rmdir(empty.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strncmp(argv[1], "--peak-", 7) == 0) return MeasurePeak(argv[1], argv[2]);
    const bool listOnly = argc > 1 && std::strcmp(argv[1], "--lesson-list") == 0;
    const int folderArg = listOnly ? 2 : 1;
    const std::string folder =
        argc > folderArg ? argv[folderArg] : bench::TempFolder("lesson_bench");
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    char self[4096];
    ssize_t len = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (len <= 0) return 1;
    self[len] = 0;

    struct Run {
        int cards;
        bool longTexts;
    };
    const std::vector<Run> runs =
        listOnly ? std::vector<Run>{}
                 : std::vector<Run>{{10000, false}, {100000, false}, {100000, true}};
    for (Run r : runs) {
        const int runs = r.cards > 10000 ? 3 : 5;
        OpenLesson lesson;
        bench::Fill(lesson, r.cards, r.longTexts);
        lesson.Path = folder + "/bench_" + std::to_string(r.cards) + ".lesx";
        LessonFiles files(lesson);
        if (!files.SaveLesxLesson()) return 1;
        const std::string bytes = LessonFiles::LesxDocument(lesson);

        // The disk makes single saves vary: best of more runs.
        const int saveRuns = 2 * runs + 1;
        double save = bench::Time(saveRuns, [&] {
            if (!files.SaveLesxLesson()) std::exit(1);
        });
        const std::string rawPath = folder + "/raw.lesx";
        double raw = bench::Time(saveRuns, [&] { RawReplace(rawPath, bytes); });
        ::unlink(rawPath.c_str());

        double bare = bench::Time(runs, [&] { LoadAndWalk(lesson.Path); });
        OpenLesson readBack;
        LessonFiles reader(readBack);
        // Reading into an empty lesson: freeing the previous one is not part of it.
        double read = bench::Time(
            runs,
            [&] {
                if (!reader.ReadLesxLesson()) std::exit(1);
            },
            [&] {
                readBack.Clear();
                readBack.Path = lesson.Path;
            });
        if (readBack.Cards != lesson.Cards) {
            std::fprintf(stderr, "the lesson read back differs from the one saved\n");
            return 1;
        }
        const double fileKb = static_cast<double>(bytes.size()) / 1024;
        const long peakRead = PeakInChild(self, "--peak-read", lesson.Path);
        const long peakBare = PeakInChild(self, "--peak-tinyxml", lesson.Path);

        std::printf("%d cards, %s texts, %.1f MB (%.0f bytes a card)\n", r.cards,
                    r.longTexts ? "long" : "typical", bytes.size() / 1e6,
                    static_cast<double>(bytes.size()) / r.cards);
        std::printf("  read   %8.1f ms   TinyXML load and walk %8.1f ms   ratio %.2f (goal <= 0.7)\n",
                    read, bare, read / bare);
        std::printf("  read peak memory %7.1f MB = %.2f x the file (goal <= 3); TinyXML's: %.2f x\n",
                    peakRead / 1024.0, peakRead / fileKb, peakBare / fileKb);
        std::printf("  save   %8.1f ms   raw write+fsync+rename %6.1f ms   ratio %.2f (goal <= 1.3)\n",
                    save, raw, save / raw);
        ::unlink(lesson.Path.c_str());
    }
    LessonListFigures(folder, 40);
    LessonListFigures(folder, 150);
    if (argc <= folderArg) ::rmdir(folder.c_str());
    return 0;
}
