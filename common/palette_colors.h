// Loads a Qt palette into the role colours that resolve system colours.
// Header only: window code, which links QtGui, includes it; the window-free
// libraries never do.
#pragma once

#include <QPalette>

#include "common/colors.h"

static_assert(static_cast<int>(PaletteRole::WindowText) == QPalette::WindowText);
static_assert(static_cast<int>(PaletteRole::Text) == QPalette::Text);
static_assert(static_cast<int>(PaletteRole::Base) == QPalette::Base);
static_assert(static_cast<int>(PaletteRole::Highlight) == QPalette::Highlight);
static_assert(static_cast<int>(PaletteRole::NoRole) == QPalette::NoRole);
static_assert(static_cast<int>(PaletteRole::PlaceholderText) == QPalette::PlaceholderText);

// Takes the active colours of every role but NoRole (an undefined system
// colour stays black, as on Windows).
inline void LoadPaletteRoleColors(const QPalette& palette) {
    for (int r = 0; r < kPaletteRoleCount; ++r) {
        auto role = static_cast<PaletteRole>(r);
        if (role == PaletteRole::NoRole) continue;
        QColor c = palette.color(QPalette::Active, static_cast<QPalette::ColorRole>(r));
        SetPaletteRoleColor(
            role, MakeColor(static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
                            static_cast<uint8_t>(c.blue())));
    }
}
