#include "resources/command_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "control/command_ids.h"

namespace zvarne::resources {

using namespace control;
namespace {

constexpr int kSize = 32;

using Draw = void (*)(QPainter&);

void drawFolder(QPainter& p) {
    p.setBrush(QColor(240, 200, 80));
    p.drawRect(4, 10, 24, 16);
    p.drawRect(4, 7, 10, 4);
}

void drawDisk(QPainter& p) {
    p.setBrush(QColor(60, 90, 170));
    p.drawRect(5, 5, 22, 22);
    p.setBrush(Qt::white);
    p.drawRect(9, 5, 14, 8);
    p.drawRect(10, 18, 12, 9);
}

void drawPrinter(QPainter& p) {
    p.setBrush(Qt::white);
    p.drawRect(9, 4, 14, 10);
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(4, 13, 24, 11);
    p.setBrush(Qt::white);
    p.drawRect(9, 20, 14, 8);
}

void drawPerson(QPainter& p) {
    p.setBrush(QColor(70, 130, 70));
    p.drawEllipse(11, 4, 10, 10);
    p.drawRoundedRect(7, 16, 18, 12, 5, 5);
}

void drawLunge(QPainter& p, const QColor& colour) {
    p.setBrush(colour);
    p.drawEllipse(4, 4, 24, 24);
    p.setPen(QPen(Qt::white, 3));
    p.drawLine(10, 22, 22, 10);
    p.drawLine(22, 10, 16, 10);
    p.drawLine(22, 10, 22, 16);
}

void drawNewSerie(QPainter& p) { drawLunge(p, QColor(200, 40, 40)); }
void drawSameSubject(QPainter& p) { drawLunge(p, QColor(40, 140, 40)); }

void drawDifferentSubject(QPainter& p) { drawLunge(p, QColor(40, 90, 200)); }

void drawCheck(QPainter& p) {
    p.setBrush(QColor(230, 230, 230));
    p.drawEllipse(4, 4, 24, 24);
    p.setPen(QPen(QColor(30, 130, 30), 4));
    p.drawLine(9, 16, 14, 22);
    p.drawLine(14, 22, 23, 9);
}

void drawList(QPainter& p) {
    p.setBrush(Qt::white);
    p.drawRect(5, 3, 22, 26);
    for (int y = 9; y <= 23; y += 5) p.drawLine(9, y, 23, y);
}

void drawBars(QPainter& p) {
    p.setBrush(QColor(60, 110, 190));
    p.drawRect(5, 16, 5, 12);
    p.drawRect(13, 8, 5, 20);
    p.drawRect(21, 12, 5, 16);
}

void drawSliders(QPainter& p) {
    p.drawLine(6, 9, 26, 9);
    p.drawLine(6, 16, 26, 16);
    p.drawLine(6, 23, 26, 23);
    p.setBrush(QColor(220, 120, 30));
    p.drawRect(10, 6, 5, 6);
    p.drawRect(19, 13, 5, 6);
    p.drawRect(13, 20, 5, 6);
}

void drawNewSheet(QPainter& p) {
    p.setBrush(Qt::white);
    p.drawRect(6, 3, 18, 26);
    p.setPen(QPen(QColor(30, 130, 30), 3));
    p.drawLine(20, 20, 28, 20);
    p.drawLine(24, 16, 24, 24);
}

void drawPencil(QPainter& p) {
    p.setBrush(Qt::white);
    p.drawRect(6, 3, 18, 26);
    p.setPen(QPen(QColor(200, 120, 20), 4));
    p.drawLine(12, 24, 27, 9);
}

void drawProtocolOpen(QPainter& p) {
    drawFolder(p);
    p.setPen(QPen(Qt::black, 2));
    for (int y = 15; y <= 23; y += 4) p.drawLine(9, y, 23, y);
}

void drawProtocolSave(QPainter& p) {
    drawDisk(p);
    p.setPen(QPen(QColor(60, 90, 170), 2));
    p.drawLine(12, 21, 20, 21);
    p.drawLine(12, 24, 20, 24);
}

void drawAbout(QPainter& p) {
    p.setBrush(QColor(40, 90, 200));
    p.drawEllipse(4, 4, 24, 24);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(18);
    p.setFont(font);
    p.drawText(QRect(4, 4, 24, 24), Qt::AlignCenter, QStringLiteral("?"));
}

Draw drawingFor(int commandId) {
    switch (commandId) {
    case IdFileOpen: return drawFolder;
    case IdFileSave: return drawDisk;
    case IdFilePrint: return drawPrinter;
    case IdSubjectInfo: return drawPerson;
    case IdPerformNewSerie: return drawNewSerie;
    case IdContinueSameSubject: return drawSameSubject;
    case IdContinueDifferentSubject: return drawDifferentSubject;
    case IdCheck: return drawCheck;
    case IdResponseByResponse: return drawList;
    case IdSerieReport: return drawBars;
    case IdCustomConfiguration: return drawSliders;
    case IdCreateNewProtocol: return drawNewSheet;
    case IdEditProtocol: return drawPencil;
    case IdOpenProtocol: return drawProtocolOpen;
    case IdSaveProtocol: return drawProtocolSave;
    case IdAppAbout: return drawAbout;
    default: return nullptr;
    }
}

}  // namespace

QIcon CommandIcon(int commandId) {
    const Draw draw = drawingFor(commandId);
    if (draw == nullptr) return {};
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5));
    draw(painter);
    painter.end();
    return QIcon(pixmap);
}

QIcon ApplicationIcon() {
    // The installed icon where there is one; the drawn one in a build folder.
    return QIcon::fromTheme(QString::fromLatin1(kDesktopId), CommandIcon(IdPerformNewSerie));
}

}  // namespace zvarne::resources
