// Draws the pictures of the windows (icons, buttons, arrows, notification backgrounds) as PNG
// files into a folder; the build compiles them into the resource library
// velarcana_ui_resources, where the windows find them as ":/ui/<name>.png".
#include "Canvas.h"
#include "Emblem.h"
#include "Fonts.h"
#include "PictureFiles.h"

#include <QDir>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <numbers>

using tooldraw::Canvas;
using tooldraw::Drawing;
using tooldraw::emblem;
using tooldraw::Face;
using tooldraw::kGold;
using tooldraw::kNavy;
using tooldraw::mix;

namespace {

const QColor kCream(0xf8, 0xf0, 0xdc);
const QColor kRed(0xc0, 0x2a, 0x3a);
const QColor kGreen(0x2e, 0xa0, 0x4a);
const QColor kBlue(0x2a, 0x5c, 0xb0);

// The highlight centre sits up and to the left of centre. The outline is 5% of the width, darkened
// 45% toward black. The ellipse is inset one pixel each side so the pen stays inside the picture:
// at 24 px the pen is 1.2 wide and reaches 0.6 past the edge of the ellipse.
void button(Canvas& c, QSizeF s, const QColor& face) {
    QRadialGradient shine(QPointF(s.width() * 0.35, s.height() * 0.3), s.width() * 0.7);
    shine.setColorAt(0, mix(face, Qt::white, 0.45));
    shine.setColorAt(1, face);
    c.painter().setPen(QPen(mix(face, Qt::black, 0.45), s.width() * 0.05));
    c.painter().setBrush(shine);
    c.painter().drawEllipse(QRectF(QPointF(0, 0), s).adjusted(1, 1, -1, -1));
}

void trend(Canvas& c, QSizeF s, bool up) {
    const double w = s.width();
    const double h = s.height();
    QPolygonF arrow;
    // An upward arrow: the tip at the top centre, the head spanning 0.08 to 0.92 of the width at
    // 55% height, and the shaft from 0.36 to 0.64 of the width down to 92%.
    arrow << QPointF(w / 2, h * 0.08) << QPointF(w * 0.92, h * 0.55) << QPointF(w * 0.64, h * 0.55)
          << QPointF(w * 0.64, h * 0.92) << QPointF(w * 0.36, h * 0.92)
          << QPointF(w * 0.36, h * 0.55) << QPointF(w * 0.08, h * 0.55);
    if (!up) {
        for (QPointF& p : arrow) {
            // Mirroring about the horizontal middle points it down. At 16 px the tip's y of 1.28
            // becomes 14.72.
            p.setY(h - p.y());
        }
    }
    const QColor colour = up ? kGreen : kRed;
    c.painter().setPen(
        QPen(mix(colour, Qt::black, 0.45), w * 0.07, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient fill(0, 0, 0, h);
    // The fill is 30% lighter at the top than at the bottom, and the outline is the same colour
    // 45% darker.
    fill.setColorAt(0, mix(colour, Qt::white, 0.3));
    fill.setColorAt(1, colour);
    c.painter().setBrush(fill);
    c.painter().drawPolygon(arrow);
}

void sideArrow(Canvas& c, QSizeF s, bool right) {
    const double w = s.width();
    const double h = s.height();
    QPolygonF arrow;
    // A triangle pointing right with its tip at 80% of the width.
    arrow << QPointF(w * 0.25, h * 0.15) << QPointF(w * 0.8, h * 0.5)
          << QPointF(w * 0.25, h * 0.85);
    if (!right) {
        for (QPointF& p : arrow) {
            // x becomes w - x. At 16 px the tip moves from 12.8 to 3.2, pointing left.
            p.setX(w - p.x());
        }
    }
    c.painter().setPen(QPen(kNavy, w * 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    c.painter().setBrush(kGold);
    c.painter().drawPolygon(arrow);
}

void glyphButton(Canvas& c, QSizeF s, const QColor& face, const QString& glyph, Face font) {
    button(c, s, face);
    // The glyph box is inset 24% of the width. At 24 px the margin is 5.76, leaving a box about
    // 12.5 px square.
    const double m = s.width() * 0.24;
    c.glyph(glyph, QRectF(m, m, s.width() - 2 * m, s.height() - 2 * m), Qt::white, font);
}

void speaker(Canvas& c, QSizeF s, bool on) {
    button(c, s, on ? kBlue : QColor(0x70, 0x74, 0x80));
    const double w = s.width();
    QPolygonF body;
    // Both axes are scaled by the width, so the speaker shape assumes a square picture.
    body << QPointF(w * 0.2, w * 0.4) << QPointF(w * 0.33, w * 0.4) << QPointF(w * 0.5, w * 0.24)
         << QPointF(w * 0.5, w * 0.76) << QPointF(w * 0.33, w * 0.6) << QPointF(w * 0.2, w * 0.6);
    c.painter().setPen(Qt::NoPen);
    c.painter().setBrush(Qt::white);
    c.painter().drawPolygon(body);
    QPen pen(Qt::white, w * 0.06, Qt::SolidLine, Qt::RoundCap);
    c.painter().setPen(pen);
    c.painter().setBrush(Qt::NoBrush);
    if (on) {
        for (double r : {0.14, 0.24}) {
            const QRectF arc(w * (0.5 - r), w * (0.5 - r), w * 2 * r, w * 2 * r);
            // Arcs centred on the picture's middle with radii of 0.14w and 0.24w (4.48 and 7.68 px
            // at 32 px). Angles are in sixteenths of a degree, so each arc runs from -45° to 45°
            // on the side facing right.
            c.painter().drawArc(arc, -45 * 16, 90 * 16);
        }
    } else {
        // Off replaces the sound arcs with a cross to the right of the speaker body.
        c.painter().drawLine(QPointF(w * 0.6, w * 0.38), QPointF(w * 0.8, w * 0.62));
        c.painter().drawLine(QPointF(w * 0.8, w * 0.38), QPointF(w * 0.6, w * 0.62));
    }
}

void alert(Canvas& c, QSizeF s) {
    const double w = s.width();
    QPolygonF triangle;
    // The y coordinates are scaled by the width too, so this also assumes a square picture.
    triangle << QPointF(w / 2, w * 0.06) << QPointF(w * 0.96, w * 0.9)
             << QPointF(w * 0.04, w * 0.9);
    c.painter().setPen(
        QPen(QColor(0x8a, 0x4a, 0x00), w * 0.07, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient fill(0, 0, 0, w);
    fill.setColorAt(0, QColor(0xff, 0xe0, 0x60));
    fill.setColorAt(1, QColor(0xf0, 0xa0, 0x10));
    c.painter().setBrush(fill);
    c.painter().drawPolygon(triangle);
    c.glyph("!", QRectF(w * 0.38, w * 0.3, w * 0.24, w * 0.5), QColor(0x40, 0x20, 0x00),
            Face::SansBold);
}

void notificationBackground(Canvas& c, QSizeF s) {
    QLinearGradient paper(0, 0, 0, s.height());
    paper.setColorAt(0, Qt::white);
    paper.setColorAt(1, QColor(0xe8, 0xee, 0xfa));
    // A white-to-pale-blue vertical fill, then a 3 px navy band across the top.
    c.painter().fillRect(QRectF(QPointF(0, 0), s), paper);
    c.painter().fillRect(QRectF(0, 0, s.width(), 3), kNavy);
    c.painter().setPen(QPen(QColor(0x9a, 0xa8, 0xc8), 1));
    c.painter().setBrush(Qt::NoBrush);
    // The 1 px border is drawn on half-pixel coordinates so it covers whole pixels. At 199 px wide
    // it runs from 0.5 to 198.5, filling columns 0 and 198.
    c.painter().drawRect(QRectF(QPointF(0.5, 0.5), s - QSizeF(1, 1)));
    // A faded emblem in the title band, between the title and the close picture: the text below
    // may fill the whole window.
    c.painter().save();
    // The 16 px emblem starts 43 px in from the right edge, x 156 to 172 at width 199, and 5 px
    // down. save and restore keep this shift and the opacity from affecting later drawing.
    c.painter().translate(s.width() - 43, 5);
    c.painter().setOpacity(0.45);
    emblem(c, QSizeF(16, 16));
    c.painter().restore();
}

void closePicture(Canvas& c, QSizeF s) {
    c.painter().fillRect(QRectF(QPointF(0, 0), s), QColor(0xc8, 0x3a, 0x3a));
    c.painter().setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    // The cross is inset 3.5 px horizontally and 3 px vertically. At 13×12 the lines run from
    // (3.5, 3) to (9.5, 9) and from (9.5, 3) to (3.5, 9).
    c.painter().drawLine(QPointF(3.5, 3), QPointF(s.width() - 3.5, s.height() - 3));
    c.painter().drawLine(QPointF(s.width() - 3.5, 3), QPointF(3.5, s.height() - 3));
}

void biorhythmButton(Canvas& c, QSizeF s) {
    button(c, s, QColor(0x22, 0x36, 0x70));
    const double w = s.width();
    const QColor colours[] = {kRed, kGreen, QColor(0x4a, 0xa8, 0xf0)};
    for (int k = 0; k < 3; ++k) {
        QPainterPath wave;
        for (int i = 0; i <= 40; ++i) {
            // 41 samples per wave spread x from 0.16w to 0.84w. The amplitude is 0.2w about the
            // middle.
            const double x = w * (0.16 + 0.68 * i / 40.0);
            const double y =
                w * (0.5 - 0.2 * std::sin(i / 40.0 * 2 * std::numbers::pi * (1.0 + 0.35 * k) + k));
            // The first sample starts the path and the rest extend it.
            i == 0 ? wave.moveTo(x, y) : wave.lineTo(x, y);
        }
        c.stroke(wave, colours[k], w * 0.06);
    }
}

void calendar(Canvas& c, QSizeF s) {
    const double w = s.width();
    const QRectF page(w * 0.1, w * 0.16, w * 0.8, w * 0.74);
    c.painter().setPen(QPen(kNavy, w * 0.05));
    c.painter().setBrush(Qt::white);
    c.painter().drawRoundedRect(page, w * 0.08, w * 0.08);
    // The red header strip is 0.2w tall across the top of the page.
    c.painter().fillRect(QRectF(page.left(), page.top(), page.width(), w * 0.2), kRed);
    c.glyph("1", QRectF(w * 0.3, w * 0.44, w * 0.4, w * 0.38), kNavy, Face::SansBold);
}

// One output: its name becomes the file name, and its pixel size and drawing function are handed
// to renderPicture.
struct Picture {
    const char* name;
    QSize size;
    Drawing draw;
};

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // The exit codes are 2 for a wrong argument count, 1 when the folder cannot be made or a file
    // fails to write, and 0 otherwise.
    if (argc != 2) {
        std::fprintf(stderr, "usage: uigen <output folder>\n");
        return 2;
    }
    // Fonts are loaded before any picture is drawn.
    tooldraw::loadFonts();
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!tooldraw::makeFolder(out.path())) {
        return 1;
    }
    // Several names share one drawing function at different sizes: the emblem at 32 and 64 px, and
    // the notice background at three heights.
    const Picture pictures[] = {
        {"tray", {32, 32}, emblem},
        {"app", {64, 64}, emblem},
        {"trend-up", {16, 16}, [](Canvas& c, QSizeF s) { trend(c, s, true); }},
        {"trend-down", {16, 16}, [](Canvas& c, QSizeF s) { trend(c, s, false); }},
        {"help",
         {24, 24},
         [](Canvas& c, QSizeF s) { glyphButton(c, s, kBlue, "?", Face::SansBold); }},
        {"minimize",
         {24, 24},
         [](Canvas& c, QSizeF s) { glyphButton(c, s, kNavy, "\u2212", Face::SansBold); }},
        {"refresh",
         {24, 24},
         [](Canvas& c, QSizeF s) { glyphButton(c, s, kGreen, "\u27F3", Face::Symbols); }},
        {"sound-on", {32, 32}, [](Canvas& c, QSizeF s) { speaker(c, s, true); }},
        {"sound-off", {32, 32}, [](Canvas& c, QSizeF s) { speaker(c, s, false); }},
        {"alert", {20, 20}, alert},
        {"notif-short", {199, 120}, notificationBackground},
        {"notif-medium", {199, 178}, notificationBackground},
        {"notif-long", {199, 243}, notificationBackground},
        {"notif-close", {13, 12}, closePicture},
        {"biorhythms", {32, 32}, biorhythmButton},
        {"arrow-left", {16, 16}, [](Canvas& c, QSizeF s) { sideArrow(c, s, false); }},
        {"arrow-right", {16, 16}, [](Canvas& c, QSizeF s) { sideArrow(c, s, true); }},
        {"today", {24, 24}, calendar},
    };
    for (const Picture& picture : pictures) {
        // For example, "trend-up" becomes trend-up.png inside the output folder.
        const QString file = out.filePath(QString::fromUtf8(picture.name) + ".png");
        // The first failure ends the run, and files already written stay.
        if (!tooldraw::writePng(tooldraw::renderPicture(picture.size, picture.draw), file)) {
            return 1;
        }
    }
    return 0;
}
