// One entry of the lesson list, and the header of one lesson file.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/date_time.h"
#include "platform/font.h"

struct vocabinfo {
    std::string path;    // full path of the lesson file
    std::string active;  // "true" when the lesson takes part in the queue, else "false"
    int32_t stage = 0;   // study mode from a ".lesx" header
    int32_t font_size = 0;
    QString title;
    QString author;
    QString question_language;
    QString answer_language;
    QString comment_language;
    platform::TDateTime date = 0;
    // Copies of an entry share its three fonts.
    std::shared_ptr<platform::Font> question_font = std::make_shared<platform::Font>();
    std::shared_ptr<platform::Font> answer_font = std::make_shared<platform::Font>();
    std::shared_ptr<platform::Font> comment_font = std::make_shared<platform::Font>();
};
