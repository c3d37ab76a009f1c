#include "forms/NightSky.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <deque>
#include <iterator>

namespace forms {
namespace {

constexpr int kCell = 55;                // pixels: a square of open sky this large holds one star
constexpr double kClosestSpacing = 0.35; // of a cell: nearer stars look like one clump
constexpr int kTriesPerStar = 8;         // a spot too near a star already placed is rolled again
constexpr int kControlMargin = 1;        // pixels between a control and any part of a star
constexpr double kLargestRadius = 1.0;
constexpr double kRadii[] = {0.4, 0.7, kLargestRadius};
constexpr int kFaintestAlpha = 40;
constexpr int kAlphaRange = 90;
constexpr std::size_t kSkiesKept = 8; // a few windows with a sky, each at a size or two

const QColor kSkyTop(0x10, 0x16, 0x3a);
const QColor kSkyBottom(0x2a, 0x22, 0x56);
const QColor kFrame(0xe0, 0xb8, 0x4c, 160);

struct Star {
    QPointF centre;
    double radius;
    QColor colour;
};

// The same numbers on every machine and library, unlike the standard distributions, so a window
// shows the same sky each time it opens.
class Dice {
public:
    explicit Dice(quint64 seed) : m_state(seed) {}
    // A number in [0, 1).
    double roll() {
        m_state += 0x9e3779b97f4a7c15ULL;
        quint64 z = m_state;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * 0x1.0p-53;
    }
    int below(int n) { return std::min(n - 1, static_cast<int>(roll() * n)); }

private:
    quint64 m_state;
};

// Where the window's controls stand, shown or hidden, in its own coordinates.
QList<QRect> controlRects(const QWidget* window) {
    QList<QRect> rects;
    for (const QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow()) {
            rects.append(child->geometry());
        }
    }
    return rects;
}

// The pixels where a star's centre may stand: its whole disc, soft edge and the screen scale's
// rounding included, stays a margin away from the frame and from every control.
QRegion openSky(QSize size, const QList<QRect>& controls) {
    const int clear = kControlMargin + static_cast<int>(std::ceil(kLargestRadius));
    const int frame = 1;
    QRegion sky(QRect(QPoint(0, 0), size)
                    .adjusted(frame + clear, frame + clear, -(frame + clear), -(frame + clear)));
    for (const QRect& control : controls) {
        sky -= control.adjusted(-clear, -clear, clear, clear);
    }
    return sky;
}

qint64 areaOf(const QRegion& region) {
    qint64 area = 0;
    for (const QRect& rect : region) {
        area += qint64(rect.width()) * rect.height();
    }
    return area;
}

// A point anywhere in a region of this area, every part as likely as any other.
QPointF pointIn(const QRegion& region, qint64 area, Dice& dice) {
    qint64 left = std::min(area - 1, static_cast<qint64>(dice.roll() * static_cast<double>(area)));
    QRect rect;
    for (const QRect& part : region) {
        rect = part;
        const qint64 partArea = qint64(part.width()) * part.height();
        if (left < partArea) {
            break;
        }
        left -= partArea;
    }
    return QPointF(rect.x() + dice.roll() * rect.width(), rect.y() + dice.roll() * rect.height());
}

// The dice of one cell of a window's sky.
Dice diceOf(QSize size, int column, int row) {
    const auto field = [](int value) { return static_cast<quint64>(value) & 0xffff; };
    return Dice(field(size.width()) << 48 | field(size.height()) << 32 | field(column) << 16 |
                field(row));
}

// A star at random in each cell of open sky, a cell's worth of open area carried on to the next
// cell where controls cover part of it, so the sky everywhere has as many stars as its area
// holds: an even spread without the lines a formula draws or the clumps plain chance makes. The
// cells run to and fro, row by row, so what one cell cannot hold goes to a neighbour.
QList<Star> scatterStars(QSize size, const QRegion& sky) {
    const int columns = (size.width() + kCell - 1) / kCell;
    const int rows = (size.height() + kCell - 1) / kCell;
    const double closest = kClosestSpacing * kCell;
    QList<Star> stars;
    double owed = 0;
    for (int row = 0; row < rows; ++row) {
        for (int step = 0; step < columns; ++step) {
            const int column = row % 2 == 0 ? step : columns - 1 - step;
            const QRegion open = sky & QRect(column * kCell, row * kCell, kCell, kCell);
            const qint64 area = areaOf(open);
            owed += static_cast<double>(area) / (kCell * kCell);
            if (area == 0 || owed < 0.5) {
                continue;
            }
            Dice dice = diceOf(size, column, row);
            for (int tries = 0; tries < kTriesPerStar; ++tries) {
                const QPointF centre = pointIn(open, area, dice);
                const bool clumped =
                    std::any_of(stars.cbegin(), stars.cend(), [&](const Star& star) {
                        return std::hypot(star.centre.x() - centre.x(),
                                          star.centre.y() - centre.y()) < closest;
                    });
                if (!clumped) {
                    const double radius = kRadii[dice.below(static_cast<int>(std::size(kRadii)))];
                    stars.append({centre, radius,
                                  QColor(255, 255, 255, kFaintestAlpha + dice.below(kAlphaRange))});
                    owed -= 1;
                    break;
                }
            }
        }
    }
    return stars;
}

// The stars of a window of this size and layout, worked out once: the windows paint often.
QList<Star> starsFor(QSize size, const QList<QRect>& controls) {
    struct Sky {
        QSize size;
        QList<QRect> controls;
        QList<Star> stars;
    };
    static std::deque<Sky> skies;
    const auto known = std::find_if(skies.begin(), skies.end(), [&](const Sky& sky) {
        return sky.size == size && sky.controls == controls;
    });
    if (known != skies.end()) {
        return known->stars;
    }
    skies.push_front({size, controls, scatterStars(size, openSky(size, controls))});
    if (skies.size() > kSkiesKept) {
        skies.pop_back();
    }
    return skies.front().stars;
}

} // namespace

void paintNightSky(QWidget* window) {
    QPainter painter(window);
    const QSizeF sky = window->size();
    QLinearGradient ground(0, 0, 0, sky.height());
    ground.setColorAt(0, kSkyTop);
    ground.setColorAt(1, kSkyBottom);
    painter.fillRect(window->rect(), ground);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const Star& star : starsFor(window->size(), controlRects(window))) {
        painter.setBrush(star.colour);
        painter.drawEllipse(star.centre, star.radius, star.radius);
    }
    painter.setPen(QPen(kFrame, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(QPointF(0.5, 0.5), sky - QSizeF(1, 1)));
}

} // namespace forms
