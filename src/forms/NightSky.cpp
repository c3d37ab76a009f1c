#include "forms/NightSky.h"

#include "forms/ScrollingContent.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <deque>
#include <iterator>

namespace forms {
namespace {

constexpr int kCell = 44;                // pixels: a square of open sky this large holds one star
constexpr double kClosestSpacing = 0.35; // of a cell: nearer stars look like one clump
constexpr int kTriesPerStar = 8;         // a spot too near a star already placed is rolled again
constexpr int kControlMargin = 1;        // pixels between a control and any part of a star
constexpr double kLargestRadius = 1.0;
constexpr double kRadii[] = {0.4, 0.7, kLargestRadius};
constexpr int kFaintestAlpha = 60;
constexpr int kAlphaRange = 150;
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

// A star's disc with the pixel the screen's scale may round it to, and a pixel of margin.
QRect reachOf(const Star& star) {
    const double reach = star.radius + kControlMargin + 1;
    return QRectF(star.centre - QPointF(reach, reach), star.centre + QPointF(reach, reach))
        .toAlignedRect();
}

// A label that draws its text alone over the window's ground: no frame, ground, picture or focus
// mark of its own.
const QLabel* bareText(const QWidget* control) {
    const auto* label = qobject_cast<const QLabel*>(control);
    if (label == nullptr || label->text().isEmpty() || label->textFormat() == Qt::RichText ||
        label->frameShape() != QFrame::NoFrame || label->autoFillBackground() ||
        label->testAttribute(Qt::WA_StyledBackground) || label->focusPolicy() != Qt::NoFocus) {
        return nullptr;
    }
    return label;
}

// What a control shows over the sky, in the window's coordinates: a bare label its text, any
// other control its whole rectangle.
QRect shownPart(const QWidget* control) {
    const QLabel* label = bareText(control);
    if (label == nullptr) {
        return control->geometry();
    }
    int flags =
        static_cast<int>(QStyle::visualAlignment(label->layoutDirection(), label->alignment()));
    if (label->wordWrap()) {
        flags |= Qt::TextWordWrap;
    }
    const QRect box = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                     -label->margin(), -label->margin());
    const QRect text = label->fontMetrics().boundingRect(box, flags, label->text()) & box;
    return text.translated(label->pos());
}

// Whether a star would touch what a control shows. A star that reaches over a control's edge
// never shows, shown or hidden: a repaint of the control alone would cut it in two.
bool coveredBy(const Star& star, const QWidget* control) {
    const QRect reach = reachOf(star);
    const QRect area = control->geometry();
    if (!area.intersects(reach)) {
        return false;
    }
    if (!area.contains(reach)) {
        return true;
    }
    return !control->isHidden() && shownPart(control).intersects(reach);
}

bool covered(const Star& star, const QWidget* window) {
    const QList<QWidget*> controls = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return std::any_of(controls.cbegin(), controls.cend(), [&](const QWidget* control) {
        return !control->isWindow() && coveredBy(star, control);
    });
}

// Where a star's centre may stand: its whole disc, soft edge and the screen scale's rounding
// included, stays clear of the frame.
QRect skyOf(QSize size) {
    const int clear = kControlMargin + static_cast<int>(std::ceil(kLargestRadius)) + 1;
    return QRect(QPoint(0, 0), size).adjusted(clear, clear, -clear, -clear);
}

// The dice of one cell of a window's sky.
Dice diceOf(QSize size, int column, int row) {
    const auto field = [](int value) { return static_cast<quint64>(value) & 0xffff; };
    return Dice(field(size.width()) << 48 | field(size.height()) << 32 | field(column) << 16 |
                field(row));
}

// A star at random in each cell of the sky, a cell's worth of area carried on to the next where
// the frame cuts one short: an even spread without the lines a formula draws or the clumps plain
// chance makes. The stars lie wherever the window's controls are; a paint leaves out those under
// what a control shows, so they stay where they are whatever the window shows.
QList<Star> scatterStars(QSize size) {
    const QRect sky = skyOf(size);
    const int columns = (size.width() + kCell - 1) / kCell;
    const int rows = (size.height() + kCell - 1) / kCell;
    const double closest = kClosestSpacing * kCell;
    QList<Star> stars;
    double owed = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QRect open = sky & QRect(column * kCell, row * kCell, kCell, kCell);
            owed += double(open.width()) * open.height() / (kCell * kCell);
            if (open.isEmpty() || owed < 0.5) {
                continue;
            }
            Dice dice = diceOf(size, column, row);
            for (int tries = 0; tries < kTriesPerStar; ++tries) {
                const QPointF centre(open.x() + dice.roll() * open.width(),
                                     open.y() + dice.roll() * open.height());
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

// The stars of a window of this size, worked out once: the windows paint often.
QList<Star> starsFor(QSize size) {
    struct Sky {
        QSize size;
        QList<Star> stars;
    };
    static std::deque<Sky> skies;
    const auto known =
        std::find_if(skies.begin(), skies.end(), [&](const Sky& sky) { return sky.size == size; });
    if (known != skies.end()) {
        return known->stars;
    }
    skies.push_front({size, scatterStars(size)});
    if (skies.size() > kSkiesKept) {
        skies.pop_back();
    }
    return skies.front().stars;
}

} // namespace

void paintNightSky(QWidget* window) {
    QPainter painter(window);
    // The sky of a window whose controls scroll spans their whole page and moves along with it.
    const QWidget* page = contentOf(window);
    if (page != window) {
        const QWidget* view = page->parentWidget();
        painter.setClipRect(QRect(view->mapTo(window, QPoint(0, 0)), view->size()));
        painter.translate(page->mapTo(window, QPoint(0, 0)));
    }
    const QSizeF sky = page->size();
    QLinearGradient ground(0, 0, 0, sky.height());
    ground.setColorAt(0, kSkyTop);
    ground.setColorAt(1, kSkyBottom);
    painter.fillRect(page->rect(), ground);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const Star& star : starsFor(page->size())) {
        if (covered(star, page)) {
            continue;
        }
        painter.setBrush(star.colour);
        painter.drawEllipse(star.centre, star.radius, star.radius);
    }
    painter.setPen(QPen(kFrame, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(QPointF(0.5, 0.5), sky - QSizeF(1, 1)));
}

} // namespace forms
