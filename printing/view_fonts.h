#pragma once
// The fonts the view owns: all "Arial" (Liberation Sans stands in on Linux),
// with a character height in the units of the device they are used on
// (pixels on screen, tenths of a millimetre on paper).

#include <QFont>

namespace zvarne::printing {

struct ViewFonts {
    QFont liveFont = make(36, true);    // live display
    QFont boxFont = make(12, false);    // information box on screen
    QFont titleFont = make(30, true);   // printed title and page number
    QFont columnFont = make(25, true);  // printed column headings
    QFont rowFont = make(30, false);    // printed rows and information box

    static QFont make(int height, bool bold) {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(height);
        font.setBold(bold);
        return font;
    }
};

}  // namespace zvarne::printing
