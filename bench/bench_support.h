// Helpers shared by the benchmark programs: timing, lessons to measure, raw
// writes and the memory figures of a process.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "lesson/open_lesson.h"
#include "platform/date_time.h"

namespace bench {

using Clock = std::chrono::steady_clock;

// Best of runs, in milliseconds; prepare runs untimed before each run.
inline double Time(int runs, const std::function<void()>& work,
                   const std::function<void()>& prepare = nullptr) {
    // Starts above any real time, so the first run always sets best; with runs of zero or less,
    // 1e300 comes back.
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        if (prepare) prepare();
        // The clock is read after prepare, so prepare's cost never enters a run's time.
        auto start = Clock::now();
        work();
        std::chrono::duration<double, std::milli> took = Clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

// Every field filled, two examples per card: "typical" texts are those of
// an ordinary vocabulary card, "long" ones phrases and sentences.
inline void Fill(OpenLesson& lesson, int cards, bool longTexts) {
    // Cleared first, so a lesson filled before holds only the new cards.
    lesson.Clear();
    lesson.LessonTitle = QString::fromUtf8("Глаголы & фразы");
    lesson.LessonAuthor = "Benchmark";
    lesson.LessonDate = *platform::EncodeDate(2024, 5, 17);
    lesson.LessonFontSize = 20;
    lesson.QuestionLanguage = "eng";
    lesson.AnswerLanguage = "rus";
    lesson.CommentLanguage = "rus";
    // Room for every card at once, so the vector does not grow while cards are added.
    lesson.Cards.reserve(static_cast<size_t>(cards));
    for (int i = 0; i < cards; ++i) {
        card c;
        QString n = QString::number(i);
        // Stages cycle from 0 to 3 and ratings from -3 to 3: card 9 gets stage 1 and rating 9 % 7
        // - 3 = -1.
        c.stage = i % 4;
        c.rating = i % 7 - 3;
        if (longTexts) {
            c.question = "to take part in something " + n;
            c.answer = QString::fromUtf8("принимать участие в чём-либо ") + n;
            c.transcription = QString::fromUtf8("[teɪk pɑːt ɪn] ") + n;
            c.question_comment = "phrasal, <informal> & common " + n;
            c.answer_comment = QString::fromUtf8("несов. вид, разг. ") + n;
        } else {
            // Only the question carries the number here; the other typical texts are the same on
            // every card.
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
    // Run once all cards are in place.
    lesson.CountStages();
    lesson.UpdateStageBounds();
}

// A new folder under $TMPDIR (or /tmp).
inline std::string TempFolder(const char* name) {
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp ? tmp : "/tmp") + "/" + name + ".XXXXXX";
    // mkdtemp rewrites the six X's in the string's own buffer, so folder comes back as the created
    // name; on failure the program ends with status 1.
    if (!::mkdtemp(folder.data())) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    return folder;
}

// A value in kB from /proc/self/status ("VmRSS", "VmHWM").
inline long StatusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.rfind(prefix, 0) == 0) return std::atol(line.c_str() + prefix.size());
    return 0;
}

inline bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A short write moves on by n and writes the rest; a return of zero or an error, even an
        // interrupted call, gives false.
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace bench
