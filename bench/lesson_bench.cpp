// Times reading and saving big ".lesx" lessons against TinyXML's bare load of
// the same file and a plain write of the same bytes.
//
// Usage: lesson_bench [folder]   (default: a new folder under $TMPDIR or /tmp)
#include <fcntl.h>
#include <tinyxml.h>
#include <unistd.h>

#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/date_time.h"
#include "lesson/lesson_files.h"
#include "lesson/open_lesson.h"

namespace {

using Clock = std::chrono::steady_clock;

// Best of runs, in milliseconds; prepare runs untimed before each run.
double Time(int runs, const std::function<void()>& work,
            const std::function<void()>& prepare = nullptr) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        if (prepare) prepare();
        auto start = Clock::now();
        work();
        std::chrono::duration<double, std::milli> took = Clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

// Every field filled, two examples per card: "typical" texts are those of
// an ordinary vocabulary card, "long" ones phrases and sentences.
void Fill(OpenLesson& lesson, int cards, bool longTexts) {
    lesson.Clear();
    lesson.LessonTitle = QString::fromUtf8("Глаголы & фразы");
    lesson.LessonAuthor = "Benchmark";
    lesson.LessonDate = *platform::EncodeDate(2024, 5, 17);
    lesson.LessonFontSize = 20;
    lesson.QuestionLanguage = "eng";
    lesson.AnswerLanguage = "rus";
    lesson.CommentLanguage = "rus";
    lesson.Cards.reserve(static_cast<size_t>(cards));
    for (int i = 0; i < cards; ++i) {
        card c;
        QString n = QString::number(i);
        c.stage = i % 4;
        c.rating = i % 7 - 3;
        if (longTexts) {
            c.question = "to take part in something " + n;
            c.answer = QString::fromUtf8("принимать участие в чём-либо ") + n;
            c.transcription = QString::fromUtf8("[teɪk pɑːt ɪn] ") + n;
            c.question_comment = "phrasal, <informal> & common " + n;
            c.answer_comment = QString::fromUtf8("несов. вид, разг. ") + n;
        } else {
            c.question = "take part " + n;
            c.answer = QString::fromUtf8("участвовать");
            c.transcription = QString::fromUtf8("[teɪk pɑːt]");
            c.question_comment = "phr. v.";
            c.answer_comment = QString::fromUtf8("несов.");
        }
        for (int k = 0; k < 2; ++k) {
            example e;
            if (longTexts) {
                e.value = "She didn't want to take part in the \"discussion\" number " + n;
                e.translation =
                    QString::fromUtf8("Она не хотела принимать участие в обсуждении номер ") + n;
                e.comment = QString::fromUtf8("пример ") + QString::number(k);
            } else {
                e.value = "She took part in the race.";
                e.translation = QString::fromUtf8("Она участвовала в гонке.");
                e.comment = "past";
            }
            c.examples.push_back(e);
        }
        lesson.Cards.push_back(std::move(c));
    }
    lesson.CountStages();
    lesson.UpdateStageBounds();
}

bool RawWrite(const std::string& path, const std::string& bytes, bool sync) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    if (sync) ok = ::fsync(fd) == 0 && ok;
    return ::close(fd) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder;
    if (argc > 1) {
        folder = argv[1];
    } else {
        const char* tmp = std::getenv("TMPDIR");
        folder = std::string(tmp ? tmp : "/tmp") + "/lesson_bench.XXXXXX";
        if (!::mkdtemp(folder.data())) {
            std::perror("mkdtemp");
            return 1;
        }
    }

    struct Run {
        int cards;
        bool longTexts;
    };
    for (Run r : {Run{10000, false}, Run{100000, false}, Run{10000, true}, Run{100000, true}}) {
        const int cards = r.cards;
        const int runs = cards > 10000 ? 3 : 5;
        OpenLesson lesson;
        Fill(lesson, cards, r.longTexts);
        lesson.Path = folder + "/bench_" + std::to_string(cards) + ".lesx";
        LessonFiles files(lesson);
        if (!files.SaveLesxLesson()) return 1;
        const std::string bytes = LessonFiles::LesxDocument(lesson);

        double save = Time(runs, [&] {
            if (!files.SaveLesxLesson()) std::exit(1);
        });
        double build = Time(runs, [&] { (void)LessonFiles::LesxDocument(lesson); });
        std::string rawPath = folder + "/raw.lesx";
        double raw = Time(runs, [&] {
            if (!RawWrite(rawPath, bytes, false)) std::exit(1);
        });
        double rawSync = Time(runs, [&] {
            if (!RawWrite(rawPath, bytes, true)) std::exit(1);
        });
        ::unlink(rawPath.c_str());

        auto bareLoad = [&](int tabSize) {
            return Time(runs, [&] {
                TiXmlDocument doc;
                doc.SetTabSize(tabSize);
                if (!doc.LoadFile(lesson.Path.c_str())) std::exit(1);
            });
        };
        double bare = bareLoad(4);           // TinyXML's defaults
        double bareUntracked = bareLoad(0);  // without row and column tracking, as the reader loads
        OpenLesson readBack;
        LessonFiles reader(readBack);
        // Reading into an empty lesson: freeing the previous one is not part of it.
        double read = Time(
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

        std::printf("%d cards, %s texts, %.1f MB (%.0f bytes a card)\n", cards,
                    r.longTexts ? "long" : "typical", bytes.size() / 1e6,
                    static_cast<double>(bytes.size()) / cards);
        std::printf("  read   %8.1f ms   bare TinyXML load %8.1f ms   ratio %.2f (goal <= 1.2)\n",
                    read, bare, read / bare);
        std::printf("         (bare load without row/column tracking %.1f ms, ratio to it %.2f)\n",
                    bareUntracked, read / bareUntracked);
        std::printf("  save   %8.1f ms   raw write %8.1f ms          ratio %.2f (goal <= 1.5)\n",
                    save, raw, save / raw);
        std::printf(
            "         (document text %.1f ms; raw write + fsync %.1f ms, ratio to it %.2f)\n",
            build, rawSync, save / rawSync);
        ::unlink(lesson.Path.c_str());
    }
    if (argc <= 1) ::rmdir(folder.c_str());
    return 0;
}
