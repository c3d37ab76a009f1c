// The windows with the starry night for a ground, shown in each of their looks and grabbed: no
// star shows inside a control (a label, a picture, a button, a text box), while the sky keeps
// stars elsewhere, spread evenly over the open sky of every window at about the same density.
#include "app/Windows.h"
#include "biorule/BioState.h"
#include "forms/Forms.h"
#include "moon/FrmMoonPhase.h"
#include "moon/MoonState.h"
#include "platform/Pointer.h"
#include "readings/FrmCalendar.h"
#include "readings/FrmCartaDia.h"
#include "readings/ReadingsState.h"
#include "runtime/MessageBox.h"
#include "runtime/SystemFormats.h"
#include "shell/FrmTimer.h"
#include "shell/FrmToolTip.h"
#include "shell/Notif.h"
#include "shell/ShellState.h"
#include "support/FakeClock.h"
#include "support/FakeShell.h"
#include "support/FakeSoundPlayer.h"
#include "support/FakeTimeZone.h"
#include "support/FakeTray.h"
#include "support/TempProgramFolder.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QRegion>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kTolerance = 2; // per colour channel: the ground's own rounding

// The program's data that the looks show: the decks, the signs with their periods and texts, the
// moon pictures.
const char* const kDataFolders[] = {"imagenes", "imagenes2", "imagenes3", "amenores",
                                    "signos",   "sigtxt",    "fechas-db", "lunagif"};

// What the window's controls draw by themselves over nothing: where it stays transparent the
// user sees the window's own ground.
QImage controlsAlone(QWidget& window, qreal scale) {
    QImage cover(window.size() * scale, QImage::Format_ARGB32_Premultiplied);
    cover.setDevicePixelRatio(scale);
    cover.fill(Qt::transparent);
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && child->isVisible()) {
            child->render(&cover, child->pos(), QRegion(), QWidget::DrawChildren);
        }
    }
    return cover;
}

// What a user sees of each control that shows: the box round the pixels it draws (a label's
// text, a whole button), in the window's coordinates.
QList<QRect> drawnBoxes(QWidget& window) {
    QList<QRect> boxes;
    for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow() || !control->isVisible()) {
            continue;
        }
        QImage alone(control->size(), QImage::Format_ARGB32_Premultiplied);
        alone.fill(Qt::transparent);
        control->render(&alone, QPoint(), QRegion(), QWidget::DrawChildren);
        QRect box;
        for (int y = 0; y < alone.height(); ++y) {
            for (int x = 0; x < alone.width(); ++x) {
                if (qAlpha(alone.pixel(x, y)) != 0) {
                    box |= QRect(x, y, 1, 1);
                }
            }
        }
        if (!box.isEmpty()) {
            boxes.append(box.translated(control->pos()));
        }
    }
    return boxes;
}

// Where the window's sky shows: inside its frame and outside what every control draws.
QRegion openSky(QWidget& window) {
    QRegion sky(window.rect().adjusted(1, 1, -1, -1));
    for (const QRect& box : drawnBoxes(window)) {
        sky -= box;
    }
    return sky;
}

double areaOf(const QRegion& region) {
    double area = 0;
    for (const QRect& rect : region) {
        area += double(rect.width()) * rect.height();
    }
    return area;
}

bool sameColour(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= kTolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= kTolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= kTolerance;
}

// The window as the user sees it, and where the ground shows through its controls.
class ShownSky {
public:
    explicit ShownSky(QWidget& window) {
        m_shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        m_scale = m_shown.devicePixelRatio();
        m_cover = controlsAlone(window, m_scale);
        // The sky changes from top to bottom only: a row's ground is its commonest open colour.
        for (int y = 0; y < m_shown.height(); ++y) {
            QHash<QRgb, int> counts;
            for (int x = 0; x < m_shown.width(); ++x) {
                if (open(x, y)) {
                    ++counts[m_shown.pixel(x, y)];
                }
            }
            const auto commonest = std::max_element(counts.cbegin(), counts.cend());
            m_ground.append(commonest == counts.cend() ? 0 : commonest.key());
        }
    }

    // A pixel of a star: the ground shows there, and not plain.
    bool starAt(int x, int y) const {
        return open(x, y) && !sameColour(m_shown.pixel(x, y), m_ground[y]);
    }
    // The first star pixel inside a rectangle of the window, in its own coordinates.
    std::optional<QPoint> starIn(const QRect& area) const {
        const QRect pixels(area.topLeft() * m_scale, area.size() * m_scale);
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                if (starAt(x, y)) {
                    return QPoint(x, y) / m_scale;
                }
            }
        }
        return std::nullopt;
    }
    // Star pixels inside the window's frame.
    int starPixels() const {
        int count = 0;
        for (int y = frame(); y < m_shown.height() - frame(); ++y) {
            for (int x = frame(); x < m_shown.width() - frame(); ++x) {
                count += starAt(x, y) ? 1 : 0;
            }
        }
        return count;
    }
    // The stars a user sees: each group of touching star pixels inside the frame, at its centre,
    // in the window's coordinates.
    QList<QPointF> stars() const {
        QList<QPointF> found;
        QList<bool> seen(qsizetype(m_shown.width()) * m_shown.height());
        const auto visit = [&](int x, int y) {
            const bool inside = x >= frame() && y >= frame() && x < m_shown.width() - frame() &&
                                y < m_shown.height() - frame();
            if (!inside || seen[y * m_shown.width() + x] || !starAt(x, y)) {
                return false;
            }
            seen[y * m_shown.width() + x] = true;
            return true;
        };
        for (int y = 0; y < m_shown.height(); ++y) {
            for (int x = 0; x < m_shown.width(); ++x) {
                if (!visit(x, y)) {
                    continue;
                }
                QList<QPoint> group{{x, y}};
                QPointF sum;
                int pixels = 0;
                while (!group.isEmpty()) {
                    const QPoint pixel = group.takeLast();
                    sum += QPointF(pixel) + QPointF(0.5, 0.5);
                    ++pixels;
                    for (int dy = -1; dy <= 1; ++dy) {
                        for (int dx = -1; dx <= 1; ++dx) {
                            if (visit(pixel.x() + dx, pixel.y() + dy)) {
                                group.append(pixel + QPoint(dx, dy));
                            }
                        }
                    }
                }
                found.append(sum / pixels / m_scale);
            }
        }
        return found;
    }

private:
    bool open(int x, int y) const { return qAlpha(m_cover.pixel(x, y)) == 0; }
    // The gold frame's pixels: a line one pixel wide at the edge, however the scale rounds it.
    int frame() const { return static_cast<int>(std::ceil(2 * m_scale)); }

    QImage m_shown;
    QImage m_cover;
    qreal m_scale = 1;
    QList<QRgb> m_ground;
};

// No star touches a text, a picture or anything else a control draws, nor stands between the
// letters of a text.
void expectNoStarOnAControlOf(QWidget& window, const std::string& look) {
    const ShownSky sky(window);
    for (const QRect& box : drawnBoxes(window)) {
        if (const auto star = sky.starIn(box.adjusted(-1, -1, 1, 1) & window.rect())) {
            ADD_FAILURE() << look << ": a star at " << *star << " on what a control draws in "
                          << box;
        }
    }
    EXPECT_GT(sky.starPixels(), 0) << look << ": the sky has no stars left";
}

constexpr int kBands = 6;         // across and down each window
constexpr double kBandStars = 2;  // a band whose sky holds fewer has too few to judge
constexpr int kStrip = 12;        // pixels: a column or row this narrow
constexpr double kStripSlack = 3; // stars a narrow strip may hold beyond twice its share
constexpr double kClosest = 0.25; // of the mean spacing: two stars nearer look like one clump

// The stars a window shows over its open sky.
struct StarField {
    QRegion sky;
    double area;
    QList<QPointF> stars;

    // The stars a part of the window holds at the window's own density.
    double shareOf(const QRect& part) const { return stars.size() * areaOf(sky & part) / area; }
    int countIn(const QRect& part) const {
        return static_cast<int>(std::count_if(stars.cbegin(), stars.cend(), [&](QPointF star) {
            return QRectF(part).contains(star);
        }));
    }
};

// Between half and twice its share, give or take what chance gives where the share is a few
// stars in narrow gaps between controls.
void expectAboutItsShare(int count, double share, const std::string& what) {
    EXPECT_GE(count, share / 2 - std::sqrt(share))
        << what << ": too few stars, " << share << " would be even";
    EXPECT_LE(count, share * 2 + 1) << what << ": too many stars, " << share << " would be even";
}

// Its share of stars in every band across and down, and no narrow column or row with a crowd of
// them: the user sees no empty stretch, stripe or line.
void expectEvenSpread(const StarField& field, QSize size, const std::string& name) {
    for (const Qt::Orientation along : {Qt::Horizontal, Qt::Vertical}) {
        const int length = along == Qt::Horizontal ? size.width() : size.height();
        const auto strip = [&](int from, int to) {
            return along == Qt::Horizontal ? QRect(from, 0, to - from, size.height())
                                           : QRect(0, from, size.width(), to - from);
        };
        for (int band = 0; band < kBands; ++band) {
            const QRect part = strip(length * band / kBands, length * (band + 1) / kBands);
            if (field.shareOf(part) >= kBandStars) {
                std::ostringstream what;
                what << name << ", " << part;
                expectAboutItsShare(field.countIn(part), field.shareOf(part), what.str());
            }
        }
        QRect crowded;
        double worst = 0;
        for (int from = 0; from + kStrip <= length; ++from) {
            const QRect part = strip(from, from + kStrip);
            const double excess = field.countIn(part) - (kStripSlack + 2 * field.shareOf(part));
            if (excess > worst) {
                worst = excess;
                crowded = part;
            }
        }
        EXPECT_EQ(worst, 0) << name << ": " << field.countIn(crowded) << " stars in " << crowded
                            << ", where " << field.shareOf(crowded) << " would be even";
    }
}

void expectNoClump(const StarField& field, const std::string& name) {
    if (field.stars.size() < 2) {
        return;
    }
    const double closest = kClosest * std::sqrt(field.area / field.stars.size());
    for (qsizetype i = 0; i < field.stars.size(); ++i) {
        for (qsizetype j = i + 1; j < field.stars.size(); ++j) {
            const QPointF a = field.stars[i];
            const QPointF b = field.stars[j];
            EXPECT_GE(std::hypot(a.x() - b.x(), a.y() - b.y()), closest)
                << name << ": stars at " << a.toPoint() << " and " << b.toPoint();
        }
    }
}

// The pointer moves over a picture five times, as it does before its hover shows.
void hover(QWidget* picture) {
    const QPoint at = picture->mapToGlobal(picture->rect().center());
    platform::setCursorPosOverride(at);
    for (int move = 0; move < readings::FrmCartaDia::kHoverMoves; ++move) {
        QMouseEvent event(QEvent::MouseMove, picture->mapFromGlobal(QPointF(at)), QPointF(at),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(picture, &event);
    }
}

} // namespace

class NightSkyTest : public testing::Test {
protected:
    void SetUp() override {
        shell::resetShellState();
        biorhythms::resetBioState();
        moon::resetMoonState();
        readings::resetReadingsState();
        runtime::setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        shell::Notif::setSlideDuration(0);
        runtime::setDialogScript(
            [](const runtime::DialogCall&, QString&) { return runtime::vbOK; });
        app::registerWindows();
        for (const char* data : kDataFolders) {
            QFile::link(QStringLiteral(VELARCANA_PROGRAM_DIR "/") + data, folder.file(data));
        }
    }
    void TearDown() override {
        closeAll();
        runtime::setDialogScript(nullptr);
        shell::Notif::setSlideDuration(shell::Notif::kDefaultSlideMs);
        platform::setCursorPosOverride(std::nullopt);
    }
    static void closeAll() {
        forms::Forms::instance().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

public:
    template <class T> static T* control(QWidget& window, const char* name) {
        T* found = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The program starts as the user starts it: its background window brings up the start
    // window, whose clock has ticked once.
    readings::FrmCartaDia& cardOfTheDay() {
        auto& timer = *forms::Forms::instance().get<shell::FrmTimer>();
        clock.advanceSeconds(7);
        timer.TimeUp_Timer();
        auto& window = *forms::Forms::instance().findForm<readings::FrmCartaDia>();
        window.krono_Timer();
        return window;
    }
    QWidget& moonDetail() {
        hover(control<QLabel>(cardOfTheDay(), "ImgLuna"));
        return *forms::Forms::instance().findForm<moon::FrmMoonPhase>();
    }
    readings::FrmCalendar& anotherDay() {
        auto& window = *static_cast<readings::FrmCalendar*>(
            forms::Forms::instance().load(readings::FrmCalendar::kName));
        window.Show();
        control<QCalendarWidget>(window, "Calendar1")->setSelectedDate(QDate(2026, 12, 21));
        window.Calendar1_Click();
        return window;
    }
    // Over the background window, which gives it its lines.
    QWidget& personalToolTip() {
        forms::Forms::instance().get<shell::FrmTimer>();
        shell::shellState().tooltipCerrado = true;
        platform::setCursorPosOverride(QPoint(640, 790));
        return *forms::Forms::instance().get<shell::FrmToolTip>();
    }

    testing_support::TempProgramFolder folder;
    testing_support::FakeTray tray;
    testing_support::FakeSoundPlayer sound;
    testing_support::FakeShell desktop;
    testing_support::FakeTimeZone utc{0, 0, 0};
    testing_support::FakeClock clock{runtime::makeDateTime({2026, 12, 10, 12, 0, 0})};
};

TEST_F(NightSkyTest, NoStarShowsInsideAControlInAnyLook) {
    struct Look {
        const char* name;
        QByteArray settings; // the [opciones] lines
        bool birthDate;
        runtime::DateValue day;
        std::function<QWidget&(NightSkyTest&)> show;
    };
    const runtime::DateValue day = runtime::makeDateTime({2026, 12, 10, 12, 0, 0});
    const runtime::DateValue signChange = runtime::makeDateTime({2026, 12, 21, 12, 0, 0});
    const auto card = [](NightSkyTest& t) -> QWidget& { return t.cardOfTheDay(); };
    const Look looks[] = {
        {"card of the day, first deck", "tipocartas=marsellaone", true, day, card},
        {"card of the day, classic deck", "tipocartas=marsellaclass", true, day, card},
        {"card of the day, old deck", "tipocartas=oldones", true, day, card},
        {"card of the day, southern moon", "Hemisferio=Sur", true, day, card},
        {"card of the day, no birth date yet", "", false, day, card},
        {"card of the day, change of sign", "", true, signChange, card},
        {"card of the day, sign text", "", true, day,
         [](NightSkyTest& t) -> QWidget& {
             QWidget& window = t.cardOfTheDay();
             hover(control<QLabel>(window, "ImageZod"));
             return window;
         }},
        {"moon detail", "", true, day, [](NightSkyTest& t) -> QWidget& { return t.moonDetail(); }},
        {"moon detail, previous phases", "", true, day,
         [](NightSkyTest& t) -> QWidget& {
             auto& detail = static_cast<moon::FrmMoonPhase&>(t.moonDetail());
             detail.LabelDetall_Click();
             return detail;
         }},
        {"another day", "", true, day, [](NightSkyTest& t) -> QWidget& { return t.anotherDay(); }},
        {"another day, sign text", "", true, day,
         [](NightSkyTest& t) -> QWidget& {
             QWidget& window = t.anotherDay();
             QTest::mousePress(control<QLabel>(window, "ImageZod"), Qt::LeftButton);
             return window;
         }},
        {"personal tooltip", "Estilo Tooltips=personal", true, day,
         [](NightSkyTest& t) -> QWidget& { return t.personalToolTip(); }},
        {"personal tooltip, no birth date yet", "Estilo Tooltips=personal", false, day,
         [](NightSkyTest& t) -> QWidget& { return t.personalToolTip(); }},
    };
    for (const Look& look : looks) {
        shell::resetShellState();
        biorhythms::resetBioState();
        readings::resetReadingsState();
        folder.write("opciones.ini", "[opciones]\r\n" + look.settings + "\r\n");
        QFile::remove(folder.file("bio.dat"));
        if (look.birthDate) {
            folder.write("bio.dat", "15,6,1980\r\n");
            folder.write("horabio.dat", "9,5\r\n");
        }
        clock.set(look.day);
        QWidget& window = look.show(*this);
        ASSERT_TRUE(window.isVisible()) << look.name;
        expectNoStarOnAControlOf(window, look.name);
        closeAll();
    }
}

TEST_F(NightSkyTest, StarsSpreadEvenlyOverTheOpenSkyOfEveryWindow) {
    struct Sky {
        const char* name;
        std::function<QWidget&(NightSkyTest&)> show;
    };
    const Sky skies[] = {
        {"card of the day", [](NightSkyTest& t) -> QWidget& { return t.cardOfTheDay(); }},
        {"moon detail", [](NightSkyTest& t) -> QWidget& { return t.moonDetail(); }},
        {"another day", [](NightSkyTest& t) -> QWidget& { return t.anotherDay(); }},
        {"personal tooltip", [](NightSkyTest& t) -> QWidget& { return t.personalToolTip(); }},
    };
    folder.write("opciones.ini", "[opciones]\r\nEstilo Tooltips=personal\r\n");
    folder.write("bio.dat", "15,6,1980\r\n");
    folder.write("horabio.dat", "9,5\r\n");
    std::vector<std::pair<StarField, std::string>> fields;
    for (const Sky& sky : skies) {
        QWidget& window = sky.show(*this);
        ASSERT_TRUE(window.isVisible()) << sky.name;
        const QRegion open = openSky(window);
        const StarField field{open, areaOf(open), ShownSky(window).stars()};
        expectEvenSpread(field, window.size(), sky.name);
        expectNoClump(field, sky.name);
        fields.emplace_back(field, sky.name);
        closeAll();
    }
    // The same density in a large window and a small one.
    double stars = 0;
    double area = 0;
    for (const auto& [field, name] : fields) {
        stars += field.stars.size();
        area += field.area;
    }
    for (const auto& [field, name] : fields) {
        expectAboutItsShare(field.stars.size(), field.area * stars / area, name);
    }
}
