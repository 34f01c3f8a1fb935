// A lesson's font record as a Qt font.
#pragma once

#include <QFont>

#include "platform/font.h"

// The record's face and styles at pointSize points.
QFont LessonQFont(const platform::Font& font, int pointSize);
