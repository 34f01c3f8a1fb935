// A flash card and its usage examples.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

struct example {
    QString value;
    QString translation;
    QString comment;

    bool operator==(const example&) const = default;
};

struct card {
    int64_t card_id = 0;  // row id in the review store; set only on cards from it
    QString question;
    QString answer;
    QString transcription;
    QString question_comment;
    QString answer_comment;
    int32_t rating = 0;  // progress toward promotion, may be negative
    int32_t stage = 0;   // 0..3 in a lesson (3 = learned)
    std::vector<example> examples;

    bool operator==(const card&) const = default;
};
